/*
 * Creates a uniquely named folder under the system temp directory for one object's lifetime. On
 * destruction it deletes the folder and everything inside. WriteFile and ReadFile move whole files
 * as raw bytes.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velk::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velktest-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so tmpl must be a writable string.
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // Missing parent folders are created first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace velk::test
