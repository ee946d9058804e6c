// A phone: 390 x 844 CSS pixels, three device pixels each, touch only. From the title
// to a standard game, a catch and a shot by touch, the pause, a reload, the resume
// question and the same board again. The screenshots stay in build-web/test-shots/phone/.
import assert from "node:assert/strict";
import { test } from "node:test";
import { frames, phone, servedToBrowser, waitForState } from "./browser.mjs";
import { closeInterstitial, screen, shot, swipe, tap } from "./game.mjs";
import { differingShare } from "./pictures.mjs";

const held = servedToBrowser();

// From the page's start to the mode menu: START, home (its interstitial closed), play.
async function toModeMenu(page) {
  await waitForState(page, ["running"]);
  await frames(page, 30);
  await tap(page, 540, 672);
  await screen(page, "HomeScene");
  await closeInterstitial(page, () => tap(page, 540, 458));
  await shot(page, "phone", "2-home");
  await tap(page, 540, 360);
  await screen(page, "GameSelectScene");
  await frames(page, 40);
}

test("a standard game by touch survives a reload through the resume question", { timeout: 600000 }, async () => {
  const page = await held.browser.newPage();
  await page.emulate({ viewport: phone, userAgent: (await held.browser.userAgent()) + " Mobile" });
  // Every mouse event the page sees: a tap must reach the game as a touch and nothing more.
  await page.evaluateOnNewDocument(() => {
    window.quillamoClicks = 0;
    window.addEventListener("click", () => window.quillamoClicks++, true);
    window.addEventListener("mousedown", () => window.quillamoClicks++, true);
  });
  await page.goto(held.server.address);
  await toModeMenu(page);
  await tap(page, 540, 1200); // standard
  await frames(page, 30);
  await tap(page, 540, 1320); // easy
  await frames(page, 30);
  await shot(page, "phone", "3-selection");
  await tap(page, 540, 360); // start
  await screen(page, "GameMainScene");
  // The start banner, then play.
  await frames(page, 260);
  await shot(page, "phone", "4-playing");

  // Catch from the middle column by a swipe down...
  await swipe(page, [[540, 1000], [540, 900], [540, 780], [540, 780]]);
  await frames(page, 20);
  const caught = await shot(page, "phone", "5-caught");
  // ...and shoot it into the column to the right.
  await swipe(page, [[540, 700], [660, 700], [780, 700], [780, 900], [780, 900]]);
  await frames(page, 60);
  const board = await shot(page, "phone", "6-shot");
  assert.ok(differingShare(caught, board) > 0.002, "the shot changed nothing on the screen");

  // The pause button keeps the game in play; its copy reaches IndexedDB.
  const syncs = await page.evaluate(() => window.quillamoPage.recordSyncs);
  await tap(page, 120, 120);
  await frames(page, 40);
  await page.waitForFunction((seen) => window.quillamoPage.recordSyncs > seen, { timeout: 60000 }, syncs);
  await shot(page, "phone", "7-paused");
  assert.equal(await page.evaluate(() => window.quillamoClicks), 0, "taps also arrived as mouse events or clicks");

  await page.reload();
  await toModeMenu(page);
  await tap(page, 540, 1200); // standard: a game is kept, so the question comes
  await frames(page, 40);
  await shot(page, "phone", "8-resume-question");
  await tap(page, 759, 816); // "はい" / "Yes"
  await screen(page, "GameMainScene");
  await frames(page, 150);
  const resumed = await shot(page, "phone", "9-resumed");
  // The board's top rows, where the blocks hang: only the cursor may differ.
  const share = differingShare(board, resumed, [90, 250, 760, 420]);
  assert.ok(share < 0.12, `the resumed board differs from the one paused in ${(100 * share).toFixed(1)} % of its pixels`);
  await page.close();
});
