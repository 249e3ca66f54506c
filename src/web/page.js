// The page of the web edition: it owns the document and everything the game shows and plays
// there. The game's WebAssembly (src/page/main.cpp on the web face, src/web/) calls it through
// library.js; the page hands the player's input back one line at a time when the game asks for
// it (Page.nextInput), so that nothing of the game runs while one of its handlers pauses.
'use strict';

const Page = (() => {
  const params = new URLSearchParams(location.search);
  const elements = [null];
  const windows = [];
  let zoom = 1;
  let keyTable = [];  // {key, button, action}
  let padTable = [];  // {button, label, keys}
  let help = {};      // the help's texts in the game's language
  let language = 'ja';
  let shift = false;
  let box = null;     // the game's open box: {element, kind}
  const queue = [];   // the input not yet taken: {line, kind, element, x, y}
  let waiting = null; // the game waiting for input: {boxOpen, callback, timer}
  const transcript = [];
  const pauses = [];  // [asked µs, took µs] of each pause (the benchmark)
  let draws = null;
  let started = false;
  let titleShownAt = null;  // ms after the navigation began

  // ---- colours and fonts

  const fontFamily = '"Zandoria Gothic", sans-serif';

  function css(color) {
    if (color < 0) return 'transparent';
    const r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return `rgb(${r}, ${g}, ${b})`;
  }

  function font(height, style) {
    return `${style & 2 ? 'italic ' : ''}${style & 1 ? 'bold ' : ''}${height}px ${fontFamily}`;
  }

  // ---- elements

  function add(element) {
    elements.push(element);
    element.dataset.id = elements.length - 1;
    return elements.length - 1;
  }

  function makeWindow(name, caption, width, height, background, fontHeight, fontStyle) {
    const section = document.createElement('section');
    section.className = 'window';
    section.dataset.name = name;
    section.hidden = true;
    const title = document.createElement('h2');
    title.className = 'caption';
    title.textContent = caption;
    const client = document.createElement('div');
    client.className = 'client';
    client.style.width = `${width}px`;
    client.style.height = `${height}px`;
    if (background >= 0) client.style.background = css(background);
    client.style.font = font(fontHeight, fontStyle);
    section.append(title, client);
    section.client = client;
    section.caption = title;
    document.getElementById('windows').append(section);
    windows.push(section);
    return add(section);
  }

  function makeControl(kind, parent, name, left, top, width, height, shown) {
    const tag = kind === 'button' ? 'button' : 'div';
    const element = document.createElement(tag);
    element.className = kind;
    element.dataset.name = name;
    if (kind === 'button') {
      element.type = 'button';
      element.tabIndex = -1;
      element.label = document.createElement('span');
      element.append(element.label);
    }
    if (kind === 'picture') {
      // The picture's bitmap, shown at its own size from the control's corner and cut at the
      // control's edges, or stretched to the control.
      element.canvas = document.createElement('canvas');
      element.canvas.width = width;
      element.canvas.height = height;
      element.stretch = false;
      element.append(element.canvas);
      element.setAttribute('role', 'img');
    }
    if (kind === 'gauge') {
      element.setAttribute('role', 'progressbar');
      element.append(document.createElement('div'));
    }
    if (kind === 'group') {
      element.setAttribute('role', 'group');
      const caption = document.createElement('span');
      caption.className = 'group-caption';
      element.append(caption);
    }
    const home = elements[parent];
    (home.client || home).append(element);
    const id = add(element);
    place(id, left, top, width, height);
    show(id, shown);
    return id;
  }

  function place(id, left, top, width, height) {
    const element = elements[id];
    const s = element.style;
    s.left = `${left}px`;
    s.top = `${top}px`;
    s.width = `${width}px`;
    s.height = `${height}px`;
    element.size = {width, height};
    if (element.canvas) showCanvas(element);
  }

  function show(id, shown) {
    elements[id].hidden = !shown;
    if (elements[id].classList.contains('window')) arrangeWindows();
  }

  // The story window stands beside the main window where the page is wide enough, else over it.
  function arrangeWindows() {
    document.getElementById('windows').classList.toggle(
        'story-shown', windows.length > 1 && !windows[1].hidden);
  }

  function setText(id, text) {
    const element = elements[id];
    if (element.classList.contains('window')) {
      element.caption.textContent = text;
    } else if (element.classList.contains('button')) {
      element.label.textContent = text;
    } else if (element.classList.contains('group')) {
      element.firstChild.textContent = text;
      element.firstChild.hidden = text === '';
    } else {
      element.textContent = text;
    }
  }

  function setAccessibleName(id, text) {
    const element = elements[id];
    if (text === '') {
      element.removeAttribute('aria-label');
    } else {
      element.setAttribute('aria-label', text);
    }
  }

  function setHint(id, text) {
    const element = elements[id];
    element.dataset.hint = text;
    const keys = keyTable.filter(k => k.button === element.dataset.name).map(k => k.key);
    const hint = [text, keys.length ? `[${keys.join(', ')}]` : ''].filter(t => t).join(' ');
    if (hint) element.title = hint; else element.removeAttribute('title');
  }

  function labelStyle(id, background, color, height, style, wrap, centred) {
    const s = elements[id].style;
    s.background = css(background);
    s.color = css(color);
    s.font = font(height, style);
    s.lineHeight = `${height}px`;
    s.whiteSpace = wrap ? 'pre-wrap' : 'pre';
    s.textAlign = centred ? 'center' : 'left';
  }

  function setColors(id, background, color) {
    const s = elements[id].style;
    s.background = css(background);
    s.color = css(color);
  }

  function buttonStyle(id, height, style, glyph, tabStop) {
    const element = elements[id];
    if (height > 0) element.style.font = font(height, style);
    if (glyph) {
      // The glyph's bottom left pixel gives the colour that is transparent.
      const canvas = document.createElement('canvas');
      canvas.className = 'glyph';
      element.prepend(canvas);
      decode(glyph).then(bitmap => {
        if (!bitmap) return;
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        canvas.style.width = `${bitmap.width}px`;
        canvas.style.height = `${bitmap.height}px`;
        const c = canvas.getContext('2d');
        c.drawImage(bitmap, 0, 0);
        const image = c.getImageData(0, 0, bitmap.width, bitmap.height);
        const p = image.data, key = ((bitmap.height - 1) * bitmap.width) * 4;
        const [r, g, b] = [p[key], p[key + 1], p[key + 2]];
        for (let i = 0; i < p.length; i += 4) {
          if (p[i] === r && p[i + 1] === g && p[i + 2] === b) p[i + 3] = 0;
        }
        c.putImageData(image, 0, 0);
      });
    }
    if (tabStop) element.tabIndex = 0;
  }

  function groupStyle(id, background, flat) {
    const element = elements[id];
    if (background >= 0) element.style.background = css(background);
    element.classList.toggle('flat', flat);
  }

  function gauge(id, fore, back, percent, value, maximum) {
    const element = elements[id];
    element.style.background = css(back);
    element.firstChild.style.background = css(fore);
    element.firstChild.style.width = `${percent}%`;
    element.setAttribute('aria-valuenow', value);
    element.setAttribute('aria-valuemax', maximum);
    element.setAttribute('aria-valuetext', `${value}/${maximum}`);
  }

  // ---- pictures

  function context(id) {
    const c = elements[id].canvas.getContext('2d');
    c.imageSmoothingEnabled = false;
    return c;
  }

  // The canvas on the screen: at its own size, or stretched to the control's.
  function showCanvas(element) {
    const canvas = element.canvas;
    canvas.style.width = `${element.stretch ? element.size.width : canvas.width}px`;
    canvas.style.height = `${element.stretch ? element.size.height : canvas.height}px`;
  }

  function pictureStyle(id, stretch) {
    elements[id].stretch = stretch;
    showCanvas(elements[id]);
  }

  function size(id, width, height) {
    const canvas = elements[id].canvas;
    canvas.width = width;
    canvas.height = height;
    showCanvas(elements[id]);
  }

  function canvasBlank(id, width, height) {
    size(id, width, height);
    const c = context(id);
    c.fillStyle = '#ffffff';
    c.fillRect(0, 0, width, height);
  }

  function canvasClear(id) {
    const element = elements[id];
    size(id, element.size.width, element.size.height);
    context(id).clearRect(0, 0, element.canvas.width, element.canvas.height);
  }

  // Fills with the brush and outlines with the pen, inside the rectangle.
  function canvasRectangle(id, left, top, right, bottom, brush, pen, penWidth) {
    const x = Math.min(left, right), y = Math.min(top, bottom);
    const w = Math.abs(right - left), h = Math.abs(bottom - top);
    if (w === 0 || h === 0) return;
    const c = context(id);
    c.fillStyle = css(brush);
    c.fillRect(x, y, w, h);
    const p = Math.max(1, penWidth);
    c.fillStyle = css(pen);
    c.fillRect(x, y, w, p);
    c.fillRect(x, y + h - p, w, p);
    c.fillRect(x, y, p, h);
    c.fillRect(x + w - p, y, p, h);
  }

  // A one-pixel line covers whole pixels and leaves out its end, as the game's toolkit drew it;
  // a wider one has round ends.
  function canvasLine(id, x0, y0, x1, y1, pen, penWidth) {
    const c = context(id);
    c.fillStyle = css(pen);
    if (penWidth <= 1) {
      const dx = x1 - x0, dy = y1 - y0;
      const steps = Math.max(Math.abs(dx), Math.abs(dy));
      for (let i = 0; i < steps; i++) {
        c.fillRect(Math.round(x0 + dx * i / steps), Math.round(y0 + dy * i / steps), 1, 1);
      }
      return;
    }
    c.strokeStyle = css(pen);
    c.lineWidth = penWidth;
    c.lineCap = 'round';
    c.lineJoin = 'round';
    c.beginPath();
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
    c.stroke();
  }

  // The text stands on a box of the brush colour as high as the font's characters.
  function canvasText(id, x, y, text, height, style, color, brush) {
    const c = context(id);
    c.font = font(height, style);
    c.textBaseline = 'top';
    const width = Math.round(c.measureText(text).width);
    c.fillStyle = css(brush);
    c.fillRect(x, y, width, height);
    c.fillStyle = css(color);
    c.fillText(text, x, y);
  }

  function canvasCopy(id, left, top, right, bottom, source, sLeft, sTop, sRight, sBottom) {
    const from = elements[source].canvas;
    const w = right - left, h = bottom - top, sw = sRight - sLeft, sh = sBottom - sTop;
    if (w === 0 || h === 0 || sw === 0 || sh === 0 || from.width === 0) return;
    const c = context(id);
    c.save();
    // A negative size mirrors, as the game's copies may.
    c.translate(w < 0 ? left : 0, h < 0 ? top : 0);
    c.scale(Math.sign(w), Math.sign(h));
    c.drawImage(from, sLeft, sTop, sw, sh, w < 0 ? 0 : left, h < 0 ? 0 : top,
                Math.abs(w), Math.abs(h));
    c.restore();
  }

  const decoded = new Map();  // path -> ImageBitmap, each picture decoded once

  function decode(path) {
    if (decoded.has(path)) return Promise.resolve(decoded.get(path));
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      return Promise.resolve(null);
    }
    return createImageBitmap(new Blob([bytes], {type: 'image/bmp'})).then(
        bitmap => { decoded.set(path, bitmap); return bitmap; }, () => null);
  }

  function canvasLoad(id, path, done) {
    decode(path).then(bitmap => {
      if (!bitmap) return done(false);
      size(id, bitmap.width, bitmap.height);
      context(id).drawImage(bitmap, 0, 0);
      done(true);
    });
  }

  // ---- boxes

  function showBox(kind, caption, text, buttons) {
    const dialog = document.getElementById('box');
    dialog.querySelector('h2').textContent = caption;
    dialog.querySelector('p').textContent = text;
    dialog.className = kind;
    const row = dialog.querySelector('.buttons');
    row.replaceChildren();
    for (const [label, answer] of buttons) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.dataset.answer = answer;
      button.addEventListener('click', () => answerBox(answer));
      row.append(button);
    }
    document.getElementById('backdrop').hidden = false;
    dialog.hidden = false;
    box = {kind};
    row.firstChild.focus();
  }

  function showQuestion(caption, text, yes, no) {
    showBox('question', caption, text, [[yes, 'yes'], [no, 'no']]);
  }

  function showMessage(caption, text, error) {
    showBox(error ? 'error' : 'message', caption, text, [['OK', 'ok']]);
  }

  function hideBox() {
    document.getElementById('box').hidden = true;
    document.getElementById('backdrop').hidden = true;
    box = null;
  }

  function answerBox(answer) {
    if (!box) return;
    push(`answer ${answer}`, 'box');
  }

  // ---- input

  // kind: 'window' (a press of the game's windows, which waits while a box is open), 'box' (an
  // answer, taken only while a box is open) or 'page' (taken whenever the game waits).
  function push(line, kind, element, x, y) {
    queue.push({line, kind, element, x, y});
    deliver();
  }

  // A held click counts only while its button still stands under the point where it was made.
  function stillThere(item) {
    if (item.x === undefined) return !item.element.hidden && item.element.offsetParent !== null;
    const under = document.elementFromPoint(item.x, item.y);
    return under !== null && under.closest('button') === item.element;
  }

  function take(boxOpen) {
    for (let i = 0; i < queue.length; i++) {
      const item = queue[i];
      if (boxOpen && item.kind === 'window') continue;
      queue.splice(i--, 1);
      if (!boxOpen && item.kind === 'box') continue;
      if (item.element && !stillThere(item)) continue;
      return item.line;
    }
    return null;
  }

  function deliver() {
    if (!waiting) return;
    const line = take(waiting.boxOpen);
    if (line === null) return;
    const w = waiting;
    waiting = null;
    clearTimeout(w.timer);
    w.callback(line);
  }

  function nextInput(boxOpen, timeout, callback) {
    const line = take(boxOpen);
    if (line !== null) return callback(line);
    waiting = {boxOpen, callback, timer: 0};
    if (timeout >= 0) {
      waiting.timer = setTimeout(() => {
        const w = waiting;
        waiting = null;
        w.callback('');
      }, timeout);
    }
  }

  function shiftHeld() {
    return shift;
  }

  // A key as the game's table names it, from the browser's key event.
  function keyName(event) {
    const named = {ArrowRight: 'Right', ArrowLeft: 'Left', Escape: 'Esc', F1: 'F1'};
    if (named[event.key]) return named[event.key];
    if (event.key === 'Enter') return event.code === 'NumpadEnter' ? 'Enter' : 'Return';
    if (/^[a-zA-Z]$/.test(event.key)) return event.key.toUpperCase();
    const digit = /^(Digit|Numpad)([0-9])$/.exec(event.code);
    if (digit) return digit[2];
    if (event.key === '+' || event.key === '=') return '+';
    if (event.key === '-') return '-';
    if (event.key === '0' || event.code === 'Digit0') return '0';
    return event.key;
  }

  // The keys of every window: zoom, help and language; true when it was one.
  function pageKey(name) {
    if (name === 'Ctrl++') return setZoom(zoom + 1), true;
    if (name === 'Ctrl+-') return setZoom(zoom - 1), true;
    if (name === 'Ctrl+0') return setZoom(1), true;
    if (name === 'F1') return toggleHelp(), true;
    if (name === 'Ctrl+L') return push('language', 'page'), true;
    return false;
  }

  function boxKey(name) {
    if (!box) return false;
    if (box.kind === 'question') {
      if (name === 'Y' || name === 'Return' || name === 'Enter') answerBox('yes');
      if (name === 'N' || name === 'Esc') answerBox('no');
    } else if (['Return', 'Enter', 'Esc'].includes(name)) {
      answerBox('ok');
    }
    return true;
  }

  function onKeyDown(event) {
    shift = event.shiftKey;
    gesture();
    if (!started) return;
    const name = keyName(event);
    const ctrl = event.ctrlKey || event.metaKey;
    if (!document.getElementById('help').hidden && (name === 'Esc' || name === 'F1')) {
      event.preventDefault();
      return toggleHelp();
    }
    if (ctrl && pageKey(`Ctrl+${name}`)) return event.preventDefault();
    if (ctrl || event.altKey) return;
    if (name === 'F1') return event.preventDefault(), toggleHelp();
    if (box) {
      if (['Y', 'N', 'Return', 'Enter', 'Esc'].includes(name)) event.preventDefault();
      return boxKey(name);
    }
    if (keyTable.some(k => k.key === name)) {
      event.preventDefault();
      push(`key ${name}`, 'window');
    }
  }

  function onClick(event) {
    gesture();
    const button = event.target.closest('.window button');
    if (!button || !started || box) return;
    // A click of the keyboard or a screen reader has no point: its button is where it is now.
    const pointed = event.detail > 0;
    push(`click ${button.dataset.id}`, 'window', button, pointed ? event.clientX : undefined,
         pointed ? event.clientY : undefined);
  }

  // ---- game pads: each button stands for keys, as on the desktop

  const padIndex = {a: 0, b: 1, x: 2, y: 3, leftshoulder: 4, rightshoulder: 5, start: 9,
                    dpleft: 14, dpright: 15};
  let padHeld = new Set();
  let padPolling = false;

  function pollPads() {
    const pressed = new Set();
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
      if (!pad) continue;
      for (const entry of padTable) {
        const b = pad.buttons[padIndex[entry.button]];
        if (b && b.pressed) pressed.add(entry.button);
      }
      if (pad.axes[0] < -0.5) pressed.add('dpleft');
      if (pad.axes[0] > 0.5) pressed.add('dpright');
    }
    for (const name of pressed) {
      if (!padHeld.has(name)) padPress(name);
    }
    padHeld = pressed;
    if (padPolling) requestAnimationFrame(pollPads);
  }

  function padPress(name) {
    const entry = padTable.find(e => e.button === name);
    if (!entry || !started) return;
    gesture();
    const keys = entry.keys.split(' ');
    const last = keys[keys.length - 1];
    if (box) return boxKey(last);
    if (keys.every(k => pageKey(k))) return;
    push(`pad ${keys.join(' ')}`, 'window');
  }

  // ---- sound: WebAudio, started by the player's first gesture as browsers require

  let audio = null;
  let channelEnd = 0;  // when the effects queued on the channel end
  let effectChain = Promise.resolve();
  const waves = [null];
  const music = {name: '', wanted: false, source: null, buffers: new Map()};
  const tunesStarted = [];  // the name of each tune as it began to sound

  function gesture() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    if (!audio) return;
    if (audio.state === 'running') return startMusic();
    audio.resume().then(startMusic);
  }

  // The music's way out, through its own volume.
  function musicOutput() {
    if (!music.gain) {
      music.gain = audio.createGain();
      music.gain.connect(audio.destination);
      updateVolume();
    }
    return music.gain;
  }

  function audible() {
    return audio && audio.state === 'running' && !document.getElementById('mute').checked;
  }

  function waveOpen(path) {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      return 0;
    }
    const wave = {bytes, buffer: null, sources: new Set()};
    waves.push(wave);
    return waves.length - 1;
  }

  function decodedWave(wave) {
    if (wave.buffer) return Promise.resolve(wave.buffer);
    if (!wave.decoding) {
      wave.decoding = audio.decodeAudioData(wave.bytes.slice().buffer).then(
          buffer => (wave.buffer = buffer), () => null);
    }
    return wave.decoding;
  }

  // The effects play one after another, in the order given, each when the one before ends.
  function wavePlay(id) {
    const wave = waves[id];
    if (!wave || !audible()) return;
    effectChain = effectChain.then(() => decodedWave(wave)).then(buffer => {
      if (!buffer || !waves[id]) return;
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      const start = Math.max(audio.currentTime, channelEnd);
      source.start(start);
      channelEnd = start + buffer.duration;
      wave.sources.add(source);
      source.onended = () => wave.sources.delete(source);
    });
  }

  function waveRelease(id) {
    const wave = waves[id];
    if (!wave) return;
    for (const source of wave.sources) source.stop();
    waves[id] = null;
  }

  function tuneName(path) {
    return path.replace(/^.*\//, '').replace(/\.mid$/i, '');
  }

  function musicOpen(path) {
    musicClose();
    music.name = tuneName(path);
    return true;
  }

  function musicBuffer(name) {
    if (!music.buffers.has(name)) {
      const type = new Audio().canPlayType('audio/ogg; codecs=opus') ? 'opus' : 'ogg';
      music.buffers.set(name, fetch(`music/${name}.${type}`)
                                  .then(r => r.ok ? r.arrayBuffer() : Promise.reject())
                                  .then(data => audio.decodeAudioData(data))
                                  .catch(() => null));
    }
    return music.buffers.get(name);
  }

  function startMusic() {
    if (!music.wanted || music.source || !audio || audio.state !== 'running') return;
    const name = music.name;
    const source = audio.createBufferSource();
    music.source = source;
    musicBuffer(name).then(buffer => {
      if (music.source !== source) return;
      if (!buffer) return (music.source = null);
      source.buffer = buffer;
      source.connect(musicOutput());
      source.onended = () => {
        if (music.source !== source) return;
        music.source = null;
        music.wanted = false;
        push('music ended', 'page');
      };
      source.start();
      tunesStarted.push(name);
    });
  }

  function musicPlay() {
    music.wanted = true;
    startMusic();
  }

  function musicStop() {
    music.wanted = false;
    const source = music.source;
    music.source = null;
    if (source && source.buffer) source.stop();
  }

  function musicClose() {
    musicStop();
    music.name = '';
  }

  function updateVolume() {
    if (music.gain) music.gain.gain.value = document.getElementById('mute').checked ? 0 : 1;
  }

  // ---- the page around the game

  function setZoom(z) {
    zoom = Math.min(4, Math.max(1, z));
    document.documentElement.style.setProperty('--zoom', zoom);
    document.getElementById('zoom').value = zoom;
    localStorage.setItem('zandoria-zoom', zoom);
  }

  function setTitle(text) {
    document.title = text;
  }

  function announce(text) {
    const region = document.getElementById('announcer');
    // The same text twice is read twice.
    region.textContent = '';
    setTimeout(() => (region.textContent = text), 50);
  }

  function toggleHelp() {
    const panel = document.getElementById('help');
    if (!panel.hidden) {
      panel.hidden = true;
      return;
    }
    const lines = [];
    const win = windows.length > 1 && !windows[1].hidden ? windows[1] : windows[0];
    const listed = new Set();
    for (const entry of keyTable) {
      if (listed.has(entry.button)) continue;
      const button = win && win.querySelector(`button[data-name="${entry.button}"]`);
      if (!button) continue;
      listed.add(entry.button);
      const keys = keyTable.filter(k => k.button === entry.button).map(k => k.key);
      lines.push([keys.join(help.comma || ', '), button.textContent.trim() || entry.action]);
    }
    lines.push(['Ctrl++, Ctrl+-, Ctrl+0', help.zoom], ['Shift', help.shift], ['F1', help.help],
               ['Ctrl+L', help.language]);
    const pads = padTable.map(p => [p.label, (help.pad || '%1').replace('%1', p.keys)]);
    const table = rows => rows.map(([k, t]) => `<tr><th>${escape(k)}</th><td>${escape(t)}</td></tr>`)
                              .join('');
    panel.querySelector('.about').innerHTML =
        [help.about, help.about2, help.about3].map(escape).join('<br>');
    panel.querySelector('.keys').innerHTML = `<caption>${escape(help.keys || '')}</caption>${table(lines)}`;
    panel.querySelector('.pads').innerHTML = `<caption>${escape(help.pads || '')}</caption>${table(pads)}`;
    panel.hidden = false;
  }

  function escape(text) {
    return String(text || '').replace(/[&<>"]/g, c => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'})[c]);
  }

  // The page's own texts around the game, in the game's language.
  const pageTexts = {
    ja: {zoom: '拡大', language: 'English', mute: '音を消す', help: 'ヘルプ (F1)',
         exportSave: 'セーブを保存', exportScore: '投稿.txtを保存',
         importSave: 'セーブを読み込む', loading: '読み込み中…', fontLicence: 'フォントのライセンス'},
    en: {zoom: 'Zoom', language: '日本語', mute: 'Mute', help: 'Help (F1)',
         exportSave: 'Download the save', exportScore: 'Download 投稿.txt',
         importSave: 'Load a save', loading: 'Loading…', fontLicence: 'Font licence'},
  };

  function showPageTexts() {
    const texts = pageTexts[language] || pageTexts.en;
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = texts[element.dataset.text];
    }
  }

  // The tables of the game: its keys, its pad's buttons, the help's texts, the language.
  function readTables(text) {
    keyTable = [];
    padTable = [];
    help = {};
    for (const line of text.split('\n')) {
      const [kind, ...f] = line.split('\t');
      if (kind === 'key') keyTable.push({key: f[0], button: f[1], action: f[2]});
      if (kind === 'pad') padTable.push({button: f[0], label: f[1], keys: f[2]});
      if (kind === 'help') help[f[0]] = f.slice(1).join('\t').replace(/\\n/g, '\n');
      if (kind === 'language') language = f[0];
    }
    document.documentElement.lang = language;
    showPageTexts();
    for (const element of document.querySelectorAll('.window button')) {
      setHint(parseInt(element.dataset.id), element.dataset.hint || '');
    }
  }

  function started_(tables) {
    readTables(tables);
    started = true;
    requestAnimationFrame(() => (titleShownAt = performance.now()));
    document.body.classList.add('playing');
  }

  // What the game tells the page.
  function note(line) {
    const [word, ...rest] = line.split(' ');
    const text = rest.join(' ');
    if (word === 'transcript') transcript.push(text);
    if (word === 'draws') draws = parseInt(text);
    if (word === 'pause') pauses.push(rest.map(Number));
    if (word === 'tables') readTables(rest.join(' '));
    if (word === 'language') {
      localStorage.setItem('zandoria-language', text);
    }
    if (word === 'stopped') document.body.classList.add('stopped');
    if (word === 'refused') console.warn(text);
  }

  // ---- the player's files in the browser's storage

  let syncing = false, syncAgain = false;
  let afterSync = [];

  // Writes the player's folder to the browser's storage, one write after the other; `done` runs
  // once a write that began after this call has ended.
  function persist(done) {
    if (done === undefined) done = stored_;
    if (done) afterSync.push(done);
    if (syncing) return (syncAgain = true);
    syncing = true;
    const finished = afterSync;
    afterSync = [];
    Module.FS.syncfs(false, error => {
      if (error) console.warn(`the save could not be stored: ${error}`);
      syncing = false;
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
      for (const callback of finished) callback();
    });
  }

  function download(path, name, type) {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      return false;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return true;
  }

  // The save replaces my.dat and the page starts anew, so that the game reads it as it reads any
  // save at its start: one that does not load whole gives way to the backup and is kept aside.
  // The game saves first, so that the backup holds the game played until then.
  function importSave(file) {
    if (!started) return;
    file.arrayBuffer().then(data => {
      saved = () => {
        saved = null;
        Module.FS.writeFile('/save/my.dat.imported', new Uint8Array(data));
        Module.FS.rename('/save/my.dat.imported', '/save/my.dat');
        persist(() => location.reload());
      };
      push('save', 'page');
    });
  }

  // Runs once the game has saved and the save is stored.
  let saved = null;

  function stored_() {
    if (saved) saved();
  }

  // ---- start

  function language_() {
    const asked = params.get('lang');
    if (asked === 'ja' || asked === 'en') return asked;
    const kept = localStorage.getItem('zandoria-language');
    if (kept === 'ja' || kept === 'en') return kept;
    // The browser's first language decides, as the desktop's locale does: Japanese for Japanese,
    // English for any other.
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || 'ja';
    return /^ja\b/i.test(first) ? 'ja' : 'en';
  }

  function arguments_(taken) {
    const args = ['--language', language_()];
    if (/^[0-9]+$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));
    if (params.has('transcript')) args.push('--transcript');
    if (params.has('bench')) args.push('--bench');
    if (taken) args.push('--taken');
    return args;
  }

  function run(taken) {
    Module.FS.mkdir('/save');
    Module.FS.mount(Module.FS.filesystems.IDBFS, {}, '/save');
    Module.FS.syncfs(true, () => {
      // The page's tests start the game on a replay case's files.
      for (const [name, bytes] of window.zandoriaFiles || []) Module.FS.writeFile(name, bytes);
      Module.callMain(arguments_(taken));
    });
  }

  // One tab plays on a save at a time: a second one says so and plays nothing. The lock is asked
  // for as the page loads, while the game's code and data come.
  const lockTaken = new Promise(resolve => {
    if (!navigator.locks) return resolve(false);
    // A tab that is being reloaded or closed may hold the save a few moments longer, on a busy
    // machine several seconds.
    navigator.locks.request('zandoria-save', {signal: AbortSignal.timeout(5000)}, () => {
      resolve(false);
      return new Promise(() => {});
    }).catch(() => resolve(true));
  });

  function start() {
    language = language_();
    showPageTexts();
    setZoom(parseInt(params.get('zoom')) || parseInt(localStorage.getItem('zandoria-zoom')) || 1);
    document.getElementById('mute').checked = localStorage.getItem('zandoria-mute') === '1';
    lockTaken.then(run);
  }

  function connect() {
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('keyup', event => (shift = event.shiftKey));
    window.addEventListener('blur', () => (shift = false));
    document.addEventListener('click', onClick);
    document.addEventListener('pointerdown', gesture);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && started) push('save', 'page');
    });
    window.addEventListener('pagehide', () => { if (started) push('save', 'page'); });
    window.addEventListener('gamepadconnected', () => {
      if (!padPolling) {
        padPolling = true;
        requestAnimationFrame(pollPads);
      }
    });
    window.addEventListener('gamepaddisconnected', () => {
      padPolling = [...navigator.getGamepads()].some(p => p);
    });
    document.getElementById('zoom').addEventListener('change', e => setZoom(parseInt(e.target.value)));
    document.getElementById('language').addEventListener('click', () => started && push('language', 'page'));
    document.getElementById('help-button').addEventListener('click', toggleHelp);
    document.getElementById('help-close').addEventListener('click', toggleHelp);
    document.getElementById('mute').addEventListener('change', e => {
      localStorage.setItem('zandoria-mute', e.target.checked ? '1' : '0');
      updateVolume();
    });
    document.getElementById('export-save').addEventListener('click', () => {
      if (started) push('save', 'page');
      setTimeout(() => download('/save/my.dat', 'my.dat', 'application/octet-stream'), 100);
    });
    document.getElementById('export-score').addEventListener('click', () => {
      if (started) push('save', 'page');
      setTimeout(() => download('/save/投稿.txt', '投稿.txt', 'text/plain'), 100);
    });
    document.getElementById('import-save').addEventListener('change', e => {
      if (e.target.files.length) importSave(e.target.files[0]);
    });
  }

  connect();

  return {
    makeWindow, makeControl, place, show, setText, setAccessibleName, setHint, labelStyle,
    setColors, buttonStyle, groupStyle, gauge, pictureStyle, canvasBlank, canvasClear, canvasRectangle,
    canvasLine, canvasText, canvasCopy, canvasLoad, announce, showQuestion, showMessage,
    hideBox, setTitle, nextInput, shiftHeld, waveOpen, wavePlay, waveRelease, musicOpen,
    musicPlay, musicStop, musicClose, started: started_, persist, note, start,
    // For the page's tests.
    get titleShownAt() { return titleShownAt; },
    tunesStarted,
    transcript, pauses, get draws() { return draws; }, askDraws() { draws = null; push('draws', 'page'); },
    // The game waits for input, with none it would take: for the windows' when no box is open,
    // for the box's answer when one is.
    get stored() { return !syncing; },
    get settled() {
      return waiting !== null && !queue.some(i => i.kind !== (waiting.boxOpen ? 'window' : 'box'));
    },
  };
})();

var Module = {
  preRun: [],
  onRuntimeInitialized: () => Page.start(),
  print: text => console.log(text),
  printErr: text => console.warn(text),
};
