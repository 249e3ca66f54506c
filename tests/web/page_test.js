// The web edition's page in Debian's Chromium, played as a player plays it: by real clicks and
// keys, with its save in the browser's storage.
//   node tests/web/page_test.js NATIVE_DIR WEB_DIR
// NATIVE_DIR holds the native replay tool, WEB_DIR the page (site/) and its data (game-data/).
'use strict';

const assert = require('node:assert');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const b = require('./browser.js');

const [nativeDir, webDir] = process.argv.slice(2).map(dir => path.resolve(dir));
let server;

before(async () => {
  server = await b.serve(path.join(webDir, 'site'));
});

after(() => server.stop());

// The native replay tool's transcript and files of a script played on a copy of the page's data.
function replayNatively(script) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zandoria-replay-'));
  try {
    fs.cpSync(path.join(webDir, 'game-data/dat'), path.join(folder, 'dat'), {recursive: true});
    fs.writeFileSync(path.join(folder, 'script.txt'), script);
    const transcript = childProcess.execFileSync(
        path.join(nativeDir, 'zandoria-replay'),
        [folder, '--seed', '1', path.join(folder, 'script.txt')], {stdio: ['ignore', 'pipe', 'ignore']});
    return {lines: transcript.toString().split('\n').slice(0, -1),
            saved: fs.readFileSync(path.join(folder, 'dat/my.dat'))};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Whether a player could click the button now.
async function reachable(page, name) {
  return (await b.reachablePoint(page, name)) !== null;
}

async function boxOpen(page) {
  return page.evaluate(() => !document.getElementById('box').hidden);
}

// Presses a key as a player does and waits for its handler; writes it as a replay script's line.
async function press(page, name, script) {
  await page.keyboard.press(b.keyOf(name));
  script.push(`key ${name}`);
  await b.settled(page);
}

async function answer(page, key, script) {
  await page.keyboard.press(key);
  script.push(key === 'y' ? 'answer yes' : 'answer no');
  await b.settled(page);
}

// The status panel's distance, as the label shows it.
async function distance(page) {
  return page.evaluate(() => [...document.querySelectorAll('.window .label')]
                                 .map(l => l.textContent).find(t => /^(距離|Distance)/.test(t)));
}

describe('replay cases played by real clicks', () => {
  for (const caseName of ['title', 'whole_game']) {
    test(`${caseName}: the transcript, the draws, my.dat and 投稿.txt of the case`, async () => {
      const context = await b.browser();
      try {
        const page = await b.open(context, server.url,
                                  {lang: 'ja', seed: 1, transcript: true, files: b.caseFiles(caseName)});
        const script = fs.readFileSync(path.join(b.root, 'tests/replay', caseName, 'script.txt'), 'utf8');
        const lines = await b.play(page, script);
        await b.leave(page);
        b.sameLines(lines, b.expected(caseName, 'expected_transcript.txt').toString().split('\n').slice(0, -1),
                    'transcript');
        assert.strictEqual(`${await b.draws(page)}\n`, b.expected(caseName, 'expected_draws.txt').toString());
        assert.deepStrictEqual(await b.file(page, '/save/my.dat'), b.expected(caseName, 'expected_my.dat'));
        assert.deepStrictEqual(await b.file(page, '/save/投稿.txt'),
                               b.expected(caseName, 'expected_submission.txt'));
        // The music sounds, rendered at build time: tunes the game opened (one replaced at once
        // may not have begun).
        const opened = new Set(lines.filter(l => /^bgm .*\.mid$/.test(l)).map(l => l.slice(4, -4)));
        const sounded = await page.evaluate(() => Page.tunesStarted);
        assert.strictEqual(sounded.length > 0, opened.size > 0, 'a tune sounded');
        assert.deepStrictEqual(sounded.filter(name => !opened.has(name)), []);
      } finally {
        await context.close();
      }
    });
  }
});

describe('a player with the keyboard, in one profile', () => {
  let context, page, saved;
  const script = [];

  before(async () => {
    context = await b.browser();
    page = await b.open(context, server.url, {lang: 'ja', seed: 1, transcript: true});
  });

  after(async () => context.close());

  test('N, Y, → to an enemy, Z to the end of the fight, V, Y: what the replay tool gives', async () => {
    // The title's buttons, as a screen reader finds them: by their role and name.
    await page.getByRole('button', {name: 'はじめから'}).waitFor();
    await page.getByRole('button', {name: 'つづきから'}).waitFor();
    await press(page, 'N', script);
    assert.ok(await boxOpen(page), 'NEW GAME asks');
    await answer(page, 'y', script);
    for (let steps = 0; await reachable(page, 'go_b'); steps++) {
      assert.ok(steps < 100, 'no enemy in 100 steps');
      await press(page, 'Right', script);
    }
    for (let turns = 0; !(await reachable(page, 'go_b')); turns++) {
      assert.ok(turns < 300, 'the fight does not end');
      await press(page, 'Z', script);
    }
    await press(page, 'V', script);
    if (await boxOpen(page)) await answer(page, 'y', script);
    await b.leave(page);
    const transcript = await page.evaluate(() => Page.transcript.slice());
    const native = replayNatively(script.join('\n') + '\n');
    b.sameLines(transcript, native.lines, 'transcript');
    saved = await b.file(page, '/save/my.dat');
    assert.deepStrictEqual(saved, native.saved);
    // The live region holds the last whole message, for the screen reader to read.
    const last = transcript.filter(line => /^(msg|set) /.test(line)).pop().slice(4).replace(/\\r/g, '\n');
    await page.waitForFunction(text => document.getElementById('announcer').textContent === text, last);
  });

  test('a reload continues the saved game', async () => {
    const before = await distance(page);
    await page.reload();
    await page.waitForFunction(() => document.body.classList.contains('playing'));
    await b.settled(page);
    assert.deepStrictEqual(await b.file(page, '/save/my.dat'), saved);
    await page.keyboard.press('Enter');
    await b.settled(page);
    assert.ok(await reachable(page, 'go_b'), 'COUTINUE goes on with the walk');
    assert.strictEqual(await distance(page), before);
  });

  test('a second tab on the same save says so and plays nothing', async () => {
    const second = await context.newPage();
    await second.goto(`${server.url}?lang=ja`);
    await second.waitForSelector('#box:not([hidden])');
    assert.match(await second.textContent('#box-text'), /ザンドリアはすでに起動しています。/);
    await second.click('#box button');
    await second.waitForFunction(() => document.body.classList.contains('stopped'));
    assert.ok(await second.evaluate(() => document.querySelector('#windows').offsetParent === null));
    await second.close();
    assert.deepStrictEqual(await b.file(page, '/save/my.dat'), saved);
    assert.ok(await reachable(page, 'go_b'), 'the first tab plays on');
  });

  test('an exported save imports into another browser; a damaged one is kept aside', async () => {
    const download = page.waitForEvent('download');
    await page.click('#export-save');
    const exported = fs.readFileSync(await (await download).path());
    assert.deepStrictEqual(exported, await b.file(page, '/save/my.dat'));

    const other = await b.browser();
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zandoria-import-'));
    try {
      const fresh = await b.open(other, server.url, {lang: 'ja'});
      fs.writeFileSync(path.join(folder, 'my.dat'), exported);
      await fresh.setInputFiles('#import-save', path.join(folder, 'my.dat'));
      await fresh.waitForEvent('load');
      await fresh.waitForFunction(() => document.body.classList.contains('playing'));
      await b.settled(fresh);
      assert.deepStrictEqual(await b.file(fresh, '/save/my.dat'), exported);

      const damaged = exported.subarray(0, exported.length / 2);
      fs.writeFileSync(path.join(folder, 'damaged.dat'), damaged);
      await fresh.setInputFiles('#import-save', path.join(folder, 'damaged.dat'));
      await fresh.waitForEvent('load');
      await fresh.waitForSelector('#box:not([hidden])');
      await fresh.keyboard.press('Enter');
      await b.settled(fresh);
      await b.leave(fresh);
      assert.deepStrictEqual(await b.file(fresh, '/save/my.dat.damaged'), damaged);
    } finally {
      await other.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });
});

describe('input during a pause', () => {
  test('clicks wait for the handler; one whose button went away meanwhile counts not', async () => {
    const context = await b.browser();
    try {
      const page = await b.open(context, server.url, {lang: 'ja', seed: 1, transcript: true});
      await b.play(page, 'click BitBtn3\nanswer yes\n', {hurry: false});
      // Three clicks on "すすむ" at once: the first walks, the second waits for its pauses and
      // walks into a fight, which takes the button away before the third is handed over.
      const point = await b.reachablePoint(page, 'go_b');
      for (let i = 0; i < 3; i++) await page.mouse.click(point.x, point.y);
      await b.settled(page);
      const native = replayNatively('click BitBtn3\nanswer yes\nclick go_b\nclick go_b\nclick go_b\n');
      assert.strictEqual(native.lines.pop(), 'ignored go_b');
      b.sameLines(await page.evaluate(() => Page.transcript.slice()), native.lines, 'transcript');
    } finally {
      await context.close();
    }
  });
});

describe('the page at zoom 1 beside the desktop', () => {
  // The pixels that may differ (a colour more than 20 % off): the texts, drawn by the browser's
  // engine with its own anti-aliasing, the italic subtitle a pixel aside, and the buttons' glyph
  // and caption, which the browser centres a pixel or two to the left (2.1 % here). The
  // pictures, the colours and every control's place must match.
  const accepted = {title: 0.03};
  for (const language of ['ja', 'en']) {
    test(`the title in ${language} against packaging/screenshots/title-${language}-zoom1.png`, async () => {
      const context = await b.browser();
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zandoria-shot-'));
      try {
        const page = await b.open(context, server.url, {lang: language, zoom: 1});
        const shot = path.join(folder, `title-${language}.png`);
        await page.locator('.window[data-name="Form1"] .client').screenshot({path: shot});
        const reference = path.join(b.root, `packaging/screenshots/title-${language}-zoom1.png`);
        const result = childProcess.spawnSync('compare', ['-metric', 'AE', '-fuzz', '20%', shot,
                                                          reference, 'null:']);
        const differing = parseInt(result.stderr.toString());
        const size = childProcess.execFileSync('identify', ['-format', '%w %h', reference]).toString();
        const [w, h] = size.split(' ').map(Number);
        const share = differing / (w * h);
        console.log(`title ${language}: ${differing} of ${w * h} pixels differ (${(share * 100).toFixed(1)} %)`);
        if (process.env.ZANDORIA_SCREENSHOTS) {
          fs.copyFileSync(shot, path.join(process.env.ZANDORIA_SCREENSHOTS, `title-${language}-web-zoom1.png`));
        }
        assert.ok(share <= accepted.title, `${(share * 100).toFixed(1)} % of the pixels differ`);
      } finally {
        await context.close();
        fs.rmSync(folder, {recursive: true, force: true});
      }
    });
  }
});
