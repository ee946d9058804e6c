// A desktop: 1280 x 900, keys only. From the title through a standard game given up,
// its result and home; after a reload the records screen shows that game. The
// screenshots stay in build-web/test-shots/desktop/.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktop, frames, servedToBrowser, waitForState } from "./browser.mjs";
import { closeInterstitial, key, screen, shot } from "./game.mjs";
import { differingShare } from "./pictures.mjs";

const held = servedToBrowser();

// From the page's start to home by keys: the first key shows the focus on START,
// Enter presses it; Escape closes home's interstitial.
async function home(page) {
  await waitForState(page, ["running"]);
  await frames(page, 30);
  await key(page, "ArrowDown");
  await key(page, "Enter");
  await screen(page, "HomeScene");
  await closeInterstitial(page, () => key(page, "Escape"));
}

// Home's records screen, by its button (the focus starts on the first of home's
// buttons, the records next to it), then back home.
async function records(page, name) {
  await key(page, "ArrowRight");
  await key(page, "Enter");
  await screen(page, "ScoreScene");
  await frames(page, 60);
  const picture = await shot(page, "desktop", name);
  await key(page, "Escape");
  await screen(page, "HomeScene");
  await frames(page, 30);
  return picture;
}

test("a game given up by keys is in the records after a reload", { timeout: 600000 }, async () => {
  const page = await held.browser.newPage();
  await page.emulate({ viewport: desktop, userAgent: await held.browser.userAgent() });
  await page.goto(held.server.address);
  await home(page);
  const before = await records(page, "1-records-before");

  // Play: two rows down is play; standard, easy, start.
  await key(page, "ArrowDown");
  await key(page, "ArrowDown");
  await key(page, "Enter");
  await screen(page, "GameSelectScene");
  await frames(page, 40);
  await key(page, "Enter", 30);
  await key(page, "Enter", 30);
  await key(page, "Enter");
  await screen(page, "GameMainScene");
  await frames(page, 260);
  for (const name of ["ArrowLeft", "z", "ArrowRight", "ArrowRight", "x"]) await key(page, name, 10);
  await frames(page, 30);
  await shot(page, "desktop", "2-playing");

  // Give up: the pause dialog, "Give Up", then yes.
  await key(page, "Escape", 30);
  await key(page, "ArrowDown", 10);
  await key(page, "Enter", 30);
  await key(page, "ArrowRight", 10);
  await shot(page, "desktop", "3-give-up-yes");
  const syncs = await page.evaluate(() => window.quillamoPage.recordSyncs);
  await key(page, "Enter");
  await frames(page, 400);
  await shot(page, "desktop", "4-result");
  // The game's records reach IndexedDB when the game ends.
  await page.waitForFunction((seen) => window.quillamoPage.recordSyncs > seen, { timeout: 60000 }, syncs);
  await key(page, "Enter");
  await screen(page, "HomeScene");
  await frames(page, 60);
  await shot(page, "desktop", "5-home");

  await page.reload();
  await home(page);
  const afterReload = await records(page, "6-records-after-reload");
  // The value of "Games Played", the second row of the first page: 0, then 1.
  const share = differingShare(before, afterReload, [930, 470, 130, 90]);
  assert.ok(share > 0.02, "the records screen after the reload does not count the game played");
  await page.close();
});
