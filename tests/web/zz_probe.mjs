import {launchBrowser, openPage} from './browser.mjs';
const b = await launchBrowser();
const p = await openPage(b, process.argv[2]);
await new Promise(r=>setTimeout(r,2500));
console.log(await p.evaluate(()=>{const i=window.velkfx.instances[0]; const a=i.applet; const h=(x)=>{let s=0; for(let j=0;j<x.length;j+=7) s=(s*31+x[j])|0; return s;}; return JSON.stringify({h:a.images.map(h)})}));
await b.close();
