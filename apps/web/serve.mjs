// A small static server for the web build: gzip for everything that packs, no HTTP
// caching without asking (the service worker caches) but a content tag, so a copy the
// browser already holds is confirmed rather than sent again, and a root that can be
// switched while it runs (the browser test deploys a second build that way).
//
//   node apps/web/serve.mjs DIR [--host 0.0.0.0] [--port 8080]
//   import { serve } from './serve.mjs'; const server = await serve({ root }); server.url ...
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
const Packs = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.svg']);

export async function serve({ root, host = '127.0.0.1', port = 0 }) {
  let base = path.resolve(root);
  const read = new Map(); // file -> { mtimeMs, bytes, gzip, tag }: each file is read and packed once per change

  function contents(file, stat) {
    const known = read.get(file);
    if (known && known.mtimeMs === stat.mtimeMs) return known;
    const bytes = fs.readFileSync(file);
    const entry = { mtimeMs: stat.mtimeMs, bytes, tag: crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 22) };
    if (Packs.has(path.extname(file))) entry.gzip = zlib.gzipSync(bytes, { level: 6 });
    read.set(file, entry);
    return entry;
  }

  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = path.join(base, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(base + path.sep) || request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(404).end();
      return;
    }
    let stat;
    try {
      stat = fs.statSync(file);
      if (stat.isDirectory()) stat = fs.statSync(file = path.join(file, 'index.html'));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const ext = path.extname(file);
    const entry = contents(file, stat);
    const gzip = entry.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const tag = `"${entry.tag}${gzip ? '-gz' : ''}"`;
    const headers = { 'Content-Type': Types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag,
      Vary: 'Accept-Encoding' };
    if ((request.headers['if-none-match'] || '').split(/\s*,\s*/).includes(tag)) {
      response.writeHead(304, headers).end();
      return;
    }
    const body = gzip ? entry.gzip : entry.bytes;
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(port, host, resolve));
  const address = server.address();
  return {
    url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${address.port}/`,
    port: address.port,
    setRoot(dir) { base = path.resolve(dir); read.clear(); },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
  const root = args.find((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
  if (!root) {
    console.error('usage: node serve.mjs DIR [--host ADDRESS] [--port PORT]');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const server = await serve({ root, host, port: Number(option('--port', 8080)) });
  console.log(`web: serving ${root} on ${host}:${server.port}, gzip on; open ${server.url}`);
  if (host === '0.0.0.0') {
    const lan = Object.values(os.networkInterfaces()).flat().filter((a) => a.family === 'IPv4' && !a.internal);
    for (const { address } of lan) console.log(`web: from a phone on the same network: http://${address}:${server.port}/`);
    if (!lan.length) console.log('web: this machine has no network address a phone could reach');
  } else {
    console.log('web: for a phone on the same network, serve on every interface: HOST=0.0.0.0 scripts/web');
  }
}
