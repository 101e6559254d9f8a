#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velk {

// Core texts are ISO-8859-1 bytes.
inline QString ToQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace velk
