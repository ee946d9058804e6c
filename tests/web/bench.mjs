// `make bench-web`: the browser build as a player gets it, in headless Chromium with
// ads on, at a phone's viewport (touch) and a desktop's (keys): frames presented a
// second and the frame's own work (median, p95, worst) on the title, home with its
// banner, and a game in play; the time from navigation to the first frame; the
// download. Prints a table and writes build-web/bench-web.json. Figures, no verdicts:
// the budget is read off the table.
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { desktop, frames, launch, output, phone, serve, site, waitForState } from "./browser.mjs";
import { closeInterstitial, key, screen, tap } from "./game.mjs";

const seconds = Number(process.env.QUILLAMO_BENCH_SECONDS || 5);

// Frames run (on time, a frame a 60th of a second), frames presented (only those
// where something changed) and the frame's work over the next `seconds` of the
// page's clock.
async function measure(page) {
  return page.evaluate(async (span) => {
    const stats = window.quillamoPage;
    const workFrom = stats.work.length;
    const start = performance.now();
    await new Promise((resolve) => setTimeout(resolve, span * 1000));
    const end = performance.now();
    const ran = stats.ranAt.filter((t) => t >= start && t < end).length;
    const presented = stats.presentedAt.filter((t) => t >= start && t < end).length;
    const work = stats.work.slice(workFrom).sort((a, b) => a - b);
    const at = (q) => work[Math.min(work.length - 1, Math.floor(q * work.length))] ?? NaN;
    return { fps: (1000 * ran) / (end - start), drawn: (1000 * presented) / (end - start), median: at(0.5), p95: at(0.95), worst: work[work.length - 1] ?? NaN, frames: work.length };
  }, seconds);
}

async function run(viewport, name, browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: (await browser.userAgent()) + (viewport.isMobile ? " Mobile" : "") });
  await page.goto(address);
  await waitForState(page, ["running"]);
  const firstFrame = await page.evaluate(() => window.quillamoPage.firstFrameAt);
  const touch = viewport.hasTouch;
  const rows = [];
  await frames(page, 60);
  rows.push({ viewport: name, screen: "title", ...(await measure(page)) });

  if (touch) await tap(page, 540, 672);
  else {
    await key(page, "ArrowDown");
    await key(page, "Enter");
  }
  await screen(page, "HomeScene");
  await closeInterstitial(page, () => (touch ? tap(page, 540, 458) : key(page, "Escape")));
  await frames(page, 60);
  rows.push({ viewport: name, screen: "home, banner", ...(await measure(page)) });

  if (touch) await tap(page, 540, 360);
  else {
    await key(page, "ArrowDown");
    await key(page, "ArrowDown");
    await key(page, "Enter");
  }
  await screen(page, "GameSelectScene");
  await frames(page, 40);
  for (const [x, y] of [[540, 1200], [540, 1320], [540, 360]]) {
    if (touch) await tap(page, x, y);
    else await key(page, "Enter");
    await frames(page, 30);
  }
  await screen(page, "GameMainScene");
  await frames(page, 260);
  rows.push({ viewport: name, screen: "game", ...(await measure(page)) });
  await context.close();
  return { rows, firstFrame };
}

function downloads() {
  const files = readdirSync(site).filter((file) => statSync(path.join(site, file)).isFile());
  return files.map((file) => {
    const bytes = readFileSync(path.join(site, file));
    return { file, bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  });
}

const server = await serve();
const browser = await launch();
const results = { rows: [], firstFrame: {}, downloads: downloads() };
try {
  for (const [viewport, name] of [[phone, "phone 390x844@3"], [desktop, "desktop 1280x900"]]) {
    const { rows, firstFrame } = await run(viewport, name, browser, server.address);
    results.rows.push(...rows);
    results.firstFrame[name] = firstFrame;
  }
} finally {
  await browser.close();
  server.stop();
}
writeFileSync(path.join(output, "bench-web.json"), JSON.stringify(results, null, 2));

const ms = (value) => (Number.isFinite(value) ? value.toFixed(2) : "-");
console.log(`| viewport | screen | fps | presented/s | work median ms | work p95 ms | work worst ms | frames |`);
console.log(`|---|---|---|---|---|---|---|---|`);
for (const row of results.rows) {
  console.log(`| ${row.viewport} | ${row.screen} | ${row.fps.toFixed(1)} | ${row.drawn.toFixed(1)} | ${ms(row.median)} | ${ms(row.p95)} | ${ms(row.worst)} | ${row.frames} |`);
}
console.log();
for (const [name, at] of Object.entries(results.firstFrame)) {
  console.log(`navigation to first frame, ${name}: ${(at / 1000).toFixed(2)} s`);
}
console.log();
console.log(`| file | bytes | gzipped |`);
console.log(`|---|---|---|`);
let all = 0;
let allGzipped = 0;
for (const { file, bytes, gzipped } of results.downloads) {
  console.log(`| ${file} | ${bytes} | ${gzipped} |`);
  all += bytes;
  allGzipped += gzipped;
}
console.log(`| whole download | ${all} | ${allGzipped} |`);
