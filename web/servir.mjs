// Serves dist/ on localhost and prints the address: the page as any static host would serve it.
//   node servir.mjs [PORT]      (0 or nothing: a free port)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const raiz = path.join(path.dirname(fileURLToPath(import.meta.url)), 'dist');
const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

const servidor = http.createServer((pedido, respuesta) => {
  const ruta = decodeURIComponent(new URL(pedido.url ?? '/', 'http://localhost').pathname);
  const fichero = path.join(raiz, path.normalize(ruta === '/' ? '/index.html' : ruta));
  // Nothing outside the folder.
  if (!fichero.startsWith(raiz + path.sep) || !fs.existsSync(fichero) || !fs.statSync(fichero).isFile()) {
    respuesta.writeHead(404).end();
    return;
  }
  respuesta.writeHead(200, { 'Content-Type': tipos[path.extname(fichero)] ?? 'application/octet-stream' });
  fs.createReadStream(fichero).pipe(respuesta);
});
servidor.listen(Number(process.argv[2] ?? 0), '127.0.0.1', () => {
  console.log(`Tavex: http://127.0.0.1:${servidor.address().port}/  (Ctrl+C to stop)`);
});
