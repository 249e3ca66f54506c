// The web edition's benchmark, in Debian's Chromium as the page's tests drive it (measures, not
// tests: it prints each figure with its goal):
//   - what a first visit transfers before the title shows (compressed, as the server sends it);
//   - the time from the navigation to the title, beside the desktop's start to its first frame
//     (zandoria_bench --first-frame-ms of NATIVE_DIR, where that was built);
//   - every pause of a short game (NEW GAME, steps to a fight, the fight, the land) as a ratio of
//     the time it took to the time it asked for, by handler and in all;
//   - the page's CPU while the title shows and nothing happens, for 10 s, beside a page of plain
//     text.
//     node tools/bench/web_bench.js NATIVE_DIR WEB_DIR
// (NODE_PATH must find playwright-core: build/web-tests/node_modules after the web tests ran.)
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const b = require('../../tests/web/browser.js');

const [nativeDir, webDir] = process.argv.slice(2).map(dir => path.resolve(dir));
const kLoads = 5;

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

function line(what, value, goal) {
  console.log(`${what.padEnd(46)} ${value}${goal ? `  (goal ${goal})` : ''}`);
}

// Opens the page in a new profile; gives the page and the bytes each response carried.
async function firstVisit(context, url, query = '') {
  const page = await context.newPage();
  const client = await context.newCDPSession(page);
  await client.send('Network.enable');
  const names = new Map();
  const sizes = new Map();
  client.on('Network.requestWillBeSent', e => names.set(e.requestId, e.request.url));
  client.on('Network.loadingFinished', e => {
    const name = new URL(names.get(e.requestId)).pathname.slice(1) || 'index.html';
    sizes.set(name, (sizes.get(name) || 0) + e.encodedDataLength);
  });
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => Page.titleShownAt !== null, null, {timeout: 60000});
  return {page, sizes: new Map(sizes), client};
}

async function transfer(url) {
  const context = await b.browser();
  try {
    const {sizes} = await firstVisit(context, url, 'lang=ja');
    let total = 0;
    for (const [name, bytes] of [...sizes].sort((x, y) => y[1] - x[1])) {
      line(`  ${name}`, `${(bytes / 1024).toFixed(1)} KB`);
      total += bytes;
    }
    line('first visit, transferred before the title', `${(total / 1024 / 1024).toFixed(3)} MB`,
         '<= 1.5 MB');
  } finally {
    await context.close();
  }
}

async function titleTime(url) {
  const times = [];
  for (let i = 0; i < kLoads; i++) {
    const context = await b.browser();
    try {
      const {page} = await firstVisit(context, url, 'lang=ja');
      times.push(await page.evaluate(() => Page.titleShownAt));
    } finally {
      await context.close();
    }
  }
  const web = median(times);
  line(`navigation to the title, median of ${kLoads}`, `${web.toFixed(1)} ms`);
  const bench = path.join(nativeDir, 'zandoria_bench');
  if (!fs.existsSync(bench)) return;
  const desktop = parseFloat(childProcess.execFileSync(bench, ['--first-frame-ms'], {
    env: {...process.env, QT_QPA_PLATFORM: process.env.DISPLAY ? '' : 'offscreen'},
    stdio: ['ignore', 'pipe', 'ignore'],
  }).toString());
  line('the desktop\'s start to its first frame', `${desktop.toFixed(1)} ms`);
  line('page / desktop', (web / desktop).toFixed(2));
}

async function pauses(url) {
  const context = await b.browser();
  try {
    const page = await b.open(context, url, {lang: 'ja', seed: 1});
    await page.goto(`${url}?lang=ja&seed=1&bench=1`);
    await page.waitForFunction(() => document.body.classList.contains('playing'));
    await b.settled(page);
    const script = ['click BitBtn3', 'answer yes'];
    for (let i = 0; i < 6; i++) script.push('click go_b');
    for (let i = 0; i < 8; i++) script.push('click ken_b');
    script.push('click tochi_b', 'answer yes');
    let asked = 0, took = 0, worst = 0, seen = 0;
    for (const command of script) {
      await b.play(page, command, {hurry: false});
      const all = await page.evaluate(() => Page.pauses.slice());
      const mine = all.slice(seen);
      seen = all.length;
      if (mine.length === 0) continue;
      const a = mine.reduce((s, p) => s + p[0], 0), t = mine.reduce((s, p) => s + p[1], 0);
      asked += a;
      took += t;
      worst = Math.max(worst, t / a);
      line(`  ${command}: ${mine.length} pauses, ${(a / 1000).toFixed(0)} ms asked`, (t / a).toFixed(3));
    }
    line('pauses in all, took / asked', (took / asked).toFixed(3), '<= 1.02');
    line('the slowest handler\'s pauses, took / asked', worst.toFixed(3), '<= 1.02');
  } finally {
    await context.close();
  }
}

// The share of a core that the page's main thread is busy over 10 s, once the page has rested
// a second after `ready`.
async function busyShare(client, page) {
  await page.waitForTimeout(1000);
  await client.send('Performance.enable');
  const busy = async () => (await client.send('Performance.getMetrics')).metrics
                               .find(m => m.name === 'TaskDuration').value;
  const before = await busy();
  await page.waitForTimeout(10000);
  return (await busy() - before) / 10;
}

async function idle(url) {
  const context = await b.browser();
  try {
    const {page, client} = await firstVisit(context, url, 'lang=ja');
    const game = await busyShare(client, page);
    // Beside it, a page that does nothing: the font's licence, plain text.
    const still = await context.newPage();
    const stillClient = await context.newCDPSession(still);
    await still.goto(`${url}LICENSE-font.txt`);
    const nothing = await busyShare(stillClient, still);
    line('the title shown, 10 s: main thread busy', `${(game * 100).toFixed(3)} %`);
    line('a page of plain text, 10 s: main thread busy', `${(nothing * 100).toFixed(3)} %`);
    line('the title above plain text', `${((game - nothing) * 100).toFixed(3)} % of a core`,
         '<= 0.1 %');
  } finally {
    await context.close();
  }
}

(async () => {
  const server = await b.serve(path.join(webDir, 'site'));
  try {
    console.log(`zandoria web benchmark: ${webDir}/site in ${process.env.ZANDORIA_CHROMIUM || '/usr/bin/chromium'}`);
    await transfer(server.url);
    await titleTime(server.url);
    await pauses(server.url);
    await idle(server.url);
  } finally {
    server.stop();
  }
})();
