// A page update as a player's browser feels it: Debian's Chromium on the real page of
// `lifesim --test-scene` clicks the greeting button, back to back, and times each click from the
// page's own input until the page has drawn the changed snapshot; in the same loop, turn about
// with each click, it sends a message of the snapshot's size to a loopback WebSocket echo (a small
// server of this script's own) and times its return. The goal: a p99 within 2 ms of the echo's.
// Usage: node bench/page_update_chromium.mjs PATH/TO/lifesim [CLICKS]   (prints the figures as JSON)
// Needs `npm install` in tests/browser (exit 77 without it).
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { fileURLToPath } from "node:url";
import { keepNewestSnapshot, launchChromium, loadPlaywright, startGame } from "../tests/browser/harness.mjs";

const browserTests = fileURLToPath(new URL("../tests/browser/", import.meta.url));
const { chromium } = await loadPlaywright(browserTests);
const lifesim = process.argv[2];
if (!lifesim) {
  console.error("usage: node bench/page_update_chromium.mjs PATH/TO/lifesim [CLICKS]");
  process.exit(2);
}
const clicks = Number(process.argv[3] || 1000);

// The head of an unmasked, unfragmented text frame of `length` bytes.
function textFrameHeader(length) {
  if (length < 126) return Buffer.from([0x81, length]);
  if (length < 65536) return Buffer.from([0x81, 126, length >> 8, length & 0xff]);
  const head = Buffer.alloc(10);
  head[0] = 0x81;
  head[1] = 127;
  head.writeBigUInt64BE(BigInt(length), 2);
  return head;
}

// The least of a WebSocket server: the handshake, then every message read from the page written
// back to it unchanged (text frames, unfragmented, as the page sends them).
function echoServer() {
  const server = createServer((request, response) => response.writeHead(404).end());
  server.on("upgrade", (request, socket) => {
    const key = request.headers["sec-websocket-key"];
    const accept = createHash("sha1").update(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").digest("base64");
    socket.write(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
        `Sec-WebSocket-Accept: ${accept}\r\n\r\n`
    );
    socket.setNoDelay(true);
    let pending = Buffer.alloc(0);
    socket.on("data", (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (;;) {
        if (pending.length < 2) return;
        const opcode = pending[0] & 0x0f;
        let length = pending[1] & 0x7f;
        let at = 2;
        if (length === 126) {
          if (pending.length < 4) return;
          length = pending.readUInt16BE(2);
          at = 4;
        } else if (length === 127) {
          if (pending.length < 10) return;
          length = Number(pending.readBigUInt64BE(2));
          at = 10;
        }
        const masked = (pending[1] & 0x80) !== 0;
        const mask = masked ? pending.subarray(at, at + 4) : null;
        if (masked) at += 4;
        if (pending.length < at + length) return;
        const payload = Buffer.from(pending.subarray(at, at + length));
        pending = pending.subarray(at + length);
        if (mask) for (let i = 0; i < payload.length; ++i) payload[i] ^= mask[i % 4];
        if (opcode === 0x8) {
          socket.end();
          return;
        }
        if (opcode !== 0x1) continue;
        socket.write(Buffer.concat([textFrameHeader(length), payload]));
      }
    });
    socket.on("error", () => {});
  });
  return new Promise((ready) => server.listen(0, "127.0.0.1", () => ready(server)));
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

const { game, address } = startGame(lifesim, ["--test-scene"]);
const echo = await echoServer();
let browser = null;
let failed = false;
try {
  const url = await address;
  browser = await launchChromium(chromium);
  // The echo is on another port than the page: the page's own policy would refuse the socket.
  const context = await browser.newContext({ viewport: { width: 412, height: 860 }, bypassCSP: true });
  const page = await context.newPage();
  // The size of the page's snapshots, for the echo's message.
  await keepNewestSnapshot(page);
  await page.goto(url);
  await page.waitForSelector('[data-name="greet_button"]', { timeout: 10_000 });
  const figures = await page.evaluate(
    async ({ echoUrl, clicks }) => {
      const screen = document.getElementById("screen");
      const button = document.querySelector('[data-name="greet_button"]');
      const echo = new WebSocket(echoUrl);
      await new Promise((open, fail) => {
        echo.addEventListener("open", open);
        echo.addEventListener("error", () => fail(new Error("the echo did not open")));
      });
      const message = "x".repeat(window.__snapshotText?.length || 10000);
      // The page draws a snapshot as its message comes and then marks the screen with its version.
      const drawn = (after) =>
        new Promise((done) => {
          const watch = new MutationObserver(() => {
            if (Number(screen.dataset.version) > after) {
              watch.disconnect();
              done();
            }
          });
          watch.observe(screen, { attributes: true, attributeFilter: ["data-version"] });
        });
      const echoed = () => new Promise((done) => echo.addEventListener("message", done, { once: true }));
      const updates = [];
      const echoes = [];
      for (let i = 0; i < clicks; ++i) {
        const version = Number(screen.dataset.version);
        const changed = drawn(version);
        const sent = performance.now();
        button.click();
        await changed;
        updates.push(performance.now() - sent);
        const back = echoed();
        const out = performance.now();
        echo.send(message);
        await back;
        echoes.push(performance.now() - out);
      }
      echo.close();
      return { updates, echoes, snapshotBytes: message.length };
    },
    { echoUrl: `ws://127.0.0.1:${echo.address().port}/`, clicks }
  );
  const us = (ms) => Math.round(ms * 1000);
  // A click and its echo together: what the page's drawing costs lands in one or the other.
  const turns = figures.updates.map((update, i) => update + figures.echoes[i]);
  const p99 = percentile(figures.updates, 0.99);
  const echoP99 = percentile(figures.echoes, 0.99);
  console.log(
    JSON.stringify({
      benchmark: "page_update_chromium",
      clicks,
      snapshot_bytes: figures.snapshotBytes,
      p50_us: us(percentile(figures.updates, 0.5)),
      p99_us: us(p99),
      echo_p50_us: us(percentile(figures.echoes, 0.5)),
      echo_p99_us: us(echoP99),
      p99_gap_us: us(p99 - echoP99),
      turn_p50_us: us(percentile(turns, 0.5)),
      turn_p99_us: us(percentile(turns, 0.99)),
    })
  );
} catch (error) {
  failed = true;
  console.error(error instanceof Error ? error.message : String(error));
} finally {
  if (browser) await browser.close();
  echo.close();
  game.kill("SIGTERM");
}
process.exit(failed ? 1 : 0);
