// Finishes a web build folder: copies the page, its manifest and icons beside the game's
// script, names the build by the hash of everything it serves, and writes the service
// worker that caches exactly those files under that name.
//
//   node apps/web/stamp.mjs OUT_DIR [SALT]     (the build runs it; SALT changes the name)
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const source = path.dirname(fileURLToPath(import.meta.url));
const [out, salt = ''] = process.argv.slice(2);
if (!out) {
  console.error('usage: node stamp.mjs OUT_DIR [SALT]');
  process.exit(2);
}

const pageFiles = ['index.html', 'manifest.webmanifest', ...fs.readdirSync(path.join(source, 'icons')).sort()
  .map((icon) => 'icons/' + icon)];
fs.mkdirSync(path.join(out, 'icons'), { recursive: true });
for (const file of pageFiles.slice(1)) fs.copyFileSync(path.join(source, file), path.join(out, file));

// The game's own files: the script, the wasm and every asset package the linker wrote.
const gameFiles = fs.readdirSync(out).filter((f) => /^zindlecrawl[\w.-]*\.(js|wasm|data)$/.test(f)).sort();
const page = fs.readFileSync(path.join(source, 'index.html'), 'utf8');
const hash = crypto.createHash('sha256').update(salt).update(page);
for (const file of [...gameFiles, ...pageFiles.slice(1)]) hash.update(file).update(fs.readFileSync(path.join(out, file)));
const build = hash.digest('hex').slice(0, 16);

fs.writeFileSync(path.join(out, 'index.html'), page.replaceAll('@BUILD@', build));
const files = ['index.html', ...gameFiles, ...pageFiles.slice(1)];
const worker = fs.readFileSync(path.join(source, 'sw.js'), 'utf8')
  .replace('@BUILD@', build).replace('@FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(out, 'sw.js'), worker);
console.log(`web: build ${build}, ${files.length} files cached by the service worker`);
