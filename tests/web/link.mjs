// What the browser test talks to: the page served by web/serve.py (the server scripts/web.sh runs,
// precompressed files and all), reached through a loopback "link" that can be slowed down to a
// phone's mobile data, counts every byte it sends (headers included) and can go down altogether.
// Below /promo/ the link answers itself with the fixture promotion site, whose feeds name pictures
// on the same origin (@SERVER@ in them standing for the site's address), so fetch needs no CORS.
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import readline from "node:readline";

const root = path.resolve(import.meta.dirname, "../..");
const promoSite = path.join(root, "tests/data/promotion/site");

// Starts web/serve.py on a free port for `folder`; resolves to { port, stop }.
export function startPageServer(folder) {
  const child = spawn("python3", [path.join(root, "web/serve.py"), folder, "0"], { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error(`serve.py ended (${code})`)));
    readline.createInterface({ input: child.stdout }).once("line", (line) => {
      const port = Number(/:(\d+)\/$/.exec(line)?.[1]);
      resolve({ port, stop: () => child.kill() });
    });
  });
}

export class Link {
  // bytesPerSecond and latencyMs shape what is sent back (shared by all connections, as on one
  // radio link); 0 leaves it unshaped.
  constructor() {
    this.bytesPerSecond = 0;
    this.latencyMs = 0;
    this.down = false;
    this.pagePort = 0;
    this.sockets = new Set();
    this.answered = [];  // [path, status] of every answer
    this.freeAt = 0;     // when the link has sent all it was given so far
    this.server = http.createServer((request, response) => this.answer(request, response));
    this.server.on("connection", (socket) => {
      if (this.down) return socket.destroy();
      this.sockets.add(socket);
    });
  }

  listen() {
    return new Promise((resolve) => this.server.listen(0, "127.0.0.1", resolve));
  }

  get origin() {
    return `http://127.0.0.1:${this.server.address().port}`;
  }

  // Bytes sent to the browser since the last reset, headers included.
  get bytesSent() {
    let total = 0;
    for (const socket of this.sockets) total += socket.bytesWritten - (socket.counted || 0);
    return total;
  }

  resetCount() {
    for (const socket of this.sockets) socket.counted = socket.bytesWritten;
    this.answered = [];
  }

  goDown() {
    this.down = true;
    for (const socket of this.sockets) socket.destroy();
  }

  close() {
    for (const socket of this.sockets) socket.destroy();
    this.server.close();
  }

  async answer(request, response) {
    if (this.down) return request.socket.destroy();
    const url = new URL(request.url, "http://x");
    const done = (status) => this.answered.push([url.pathname, status]);
    if (this.latencyMs) await new Promise((r) => setTimeout(r, this.latencyMs));
    if (url.pathname.startsWith("/promo/")) return this.promo(url.pathname.slice("/promo/".length), response, done);
    const upstream = http.request({ port: this.pagePort, host: "127.0.0.1", path: request.url, method: request.method,
                                    headers: request.headers }, async (reply) => {
      const { connection, ...headers } = reply.headers;  // the link keeps its own connections
      response.writeHead(reply.statusCode, headers);
      for await (const chunk of reply) await this.send(response, chunk);
      response.end();
      done(reply.statusCode);
    });
    upstream.on("error", () => response.destroy());
    request.pipe(upstream);
  }

  promo(name, response, done) {
    const file = path.join(promoSite, path.normalize(decodeURIComponent(name)));
    if (!file.startsWith(promoSite + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return done(404);
    }
    let body = fs.readFileSync(file);
    if (file.endsWith(".xml")) body = Buffer.from(body.toString().replaceAll("@SERVER@", `${this.origin}/promo`));
    response.writeHead(200, { "Content-Type": "application/octet-stream" }).end(body);
    done(200);
  }

  // Writes a chunk when the shaped link has room for it.
  async send(response, chunk) {
    if (!this.bytesPerSecond) return void response.write(chunk);
    const slice = 16 * 1024;
    for (let at = 0; at < chunk.length; at += slice) {
      const part = chunk.subarray(at, at + slice);
      const start = Math.max(Date.now(), this.freeAt);
      this.freeAt = start + (part.length * 1000) / this.bytesPerSecond;
      const wait = this.freeAt - Date.now();
      if (wait > 0) await new Promise((r) => setTimeout(r, wait));
      response.write(part);
    }
  }
}
