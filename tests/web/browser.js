// What the page's tests share: the page served on this machine, Debian's Chromium with a profile
// of its own, and the game played by real clicks and keys as a player plays it, with what the
// replay tool would print read from the page (its transcript mode).
'use strict';

const assert = require('node:assert');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const {chromium} = require('playwright-core');

const root = path.resolve(__dirname, '../..');

// The flags that let Debian's Chromium run headless here, as root, without reaching out.
const chromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update',
                       '--disable-sync'];

// Serves the folder; gives the page's address and a way to stop.
async function serve(site) {
  const server = childProcess.spawn('python3', [path.join(root, 'scripts/web-server.py'), site],
                                    {stdio: ['ignore', 'pipe', 'inherit']});
  // The server ends with this process, however it ends.
  process.on('exit', () => server.kill());
  const lines = readline.createInterface({input: server.stdout});
  const url = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    server.once('exit', code => reject(new Error(`the server ended with ${code}`)));
  });
  return {url, stop: () => server.kill()};
}

// A browser with a new empty profile, removed with it when closed.
async function browser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zandoria-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.ZANDORIA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags,
    viewport: {width: 1000, height: 800},
    acceptDownloads: true,
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return context;
}

// The files of a replay case's folder that the game reads, as the page's test hook takes them:
// the data files into the game's dat/, my.dat into the player's folder.
function caseFiles(caseName) {
  const dat = path.join(root, 'tests/replay', caseName, 'folder/dat');
  return fs.readdirSync(dat).map(name => [
    name === 'my.dat' ? '/save/my.dat' : `/game/dat/${name}`,
    [...fs.readFileSync(path.join(dat, name))],
  ]);
}

// Opens the game in a tab. options: lang, seed, transcript (bool), files (caseFiles()).
async function open(context, url, options = {}) {
  const page = await context.newPage();
  page.on('pageerror', error => console.error(`page error: ${error.message}`));
  if (options.files) {
    await page.addInitScript(files => {
      window.zandoriaFiles = files.map(([name, bytes]) => [name, new Uint8Array(bytes)]);
    }, options.files);
  }
  const query = new URLSearchParams();
  if (options.lang) query.set('lang', options.lang);
  if (options.seed !== undefined) query.set('seed', options.seed);
  if (options.transcript) query.set('transcript', '1');
  if (options.zoom) query.set('zoom', options.zoom);
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => document.body.matches('.playing, .stopped'), null,
                             {timeout: 60000});
  await settled(page);
  return page;
}

// Waits until the game waits for input with none it would take: the handler of the last input
// has returned (or asks its question).
async function settled(page) {
  await page.waitForFunction(() => Page.settled, null, {timeout: 120000, polling: 10});
}

// The game's button under the pointer at its centre, as a player's click finds it: none when
// it is hidden or covered.
async function reachablePoint(page, name) {
  return page.evaluate(name => {
    for (const button of document.querySelectorAll(`.window button[data-name="${name}"]`)) {
      if (button.offsetParent === null) continue;
      const r = button.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      const under = document.elementFromPoint(x, y);
      if (under && under.closest('button') === button) return {x, y};
    }
    return null;
  }, name);
}

// Plays the lines of a replay script by real clicks and keys; gives the transcript as the replay
// tool prints it, the lines of clicks and keys that reached nothing included.
async function play(page, script, {hurry = true} = {}) {
  const lines = [];
  let read = 0;
  const take = async () => {
    const all = await page.evaluate(() => Page.transcript.slice());
    lines.push(...all.slice(read));
    read = all.length;
  };
  if (hurry) await page.keyboard.down('Shift');
  for (const raw of script.split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [command, word] = line.split(/\s+/);
    const boxOpen = await page.evaluate(() => !document.getElementById('box').hidden);
    if (command === 'click') {
      await take();
      const point = await reachablePoint(page, word);
      if (!point) {
        lines.push(`ignored ${word}`);
        continue;
      }
      await page.mouse.click(point.x, point.y);
    } else if (command === 'key') {
      await take();
      await page.keyboard.press(keyOf(word));
    } else if (command === 'answer') {
      if (!boxOpen) continue;
      if (word === 'yes' || word === 'no') {
        await page.click(`#box button[data-answer="${word}"]`);
      } else {
        await page.keyboard.press('Escape');
      }
    } else if (command === 'language') {
      await page.keyboard.press('Control+L');
    } else if (command === 'close') {
      // A page is never closed for good: the player leaves it, and the game saves.
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    } else {
      throw new Error(`no such command for the page: ${line}`);
    }
    await settled(page);
  }
  if (hurry) await page.keyboard.up('Shift');
  await take();
  return lines;
}

// Playwright's name of a key of the game's table.
function keyOf(name) {
  return {Right: 'ArrowRight', Left: 'ArrowLeft', Return: 'Enter', Enter: 'NumpadEnter',
          Esc: 'Escape'}[name] || name;
}

// Leaves the page as a player does: the game saves and the page writes its storage.
async function leave(page) {
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  await settled(page);
  await page.waitForFunction(() => Page.stored, null, {timeout: 30000});
}

async function draws(page) {
  await page.evaluate(() => Page.askDraws());
  await page.waitForFunction(() => Page.draws !== null);
  return page.evaluate(() => Page.draws);
}

// A file of the game's file system, as bytes; null when there is none.
async function file(page, name) {
  const bytes = await page.evaluate(name => {
    try {
      return [...Module.FS.readFile(name)];
    } catch (e) {
      return null;
    }
  }, name);
  return bytes && Buffer.from(bytes);
}

function expected(caseName, name) {
  return fs.readFileSync(path.join(root, 'tests/replay', caseName, name));
}

// The lines of two transcripts must be the same; on failure the first difference is shown.
function sameLines(actual, wanted, what) {
  for (let i = 0; i < Math.max(actual.length, wanted.length); i++) {
    assert.strictEqual(actual[i], wanted[i], `${what}: line ${i + 1} differs`);
  }
}

module.exports = {root, serve, browser, caseFiles, open, settled, play, leave, draws, file,
                  expected, sameLines, keyOf, reachablePoint};
