// The browser build in headless Chromium: plays level 1 from an input script, compares the
// console's trace with the headless desktop run of the same script and seed (the same events
// in the same frames), holds the run mid-drill for a screenshot that must show the scene, and
// reloads the page to see that the stored level survived. Prints the page's download size,
// its time to the first frame and the drilling view's frame time.
//
//   node --experimental-websocket tests/web/browser-test.mjs --web build/web \
//        --program build/default/app/frostfinger [--shots DIR] [--viewport 390x844 --dpr 3]
//
// With --viewport and --dpr the page gets that screen (a phone, touch only) and no fixed canvas
// size, the trace is not compared, and the page is tried as a phone's app: a cold load on a
// slow mobile link (its bytes and first frame), installability, the pause card on blur and on
// a hidden page with a tap to go on (that tap starts the sound), vibration at the drill's end,
// the music left out of the start and fetched after the first frame, switched on and playing,
// the landscape card, an offline second visit with the music from the offline copy, and
// screenshots of each. Chromium is found on
// PATH (chromium, chromium-browser) or in FF_CHROMIUM.

import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const options = {
  web: 'build/web', program: 'build/default/app/frostfinger', shots: null,
  script: path.join(here, 'level1.txt'), seed: '7', seconds: '14', viewport: null, dpr: '1',
  window: '540x960', timeout: '600',
};
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error(`browser-test: unknown or incomplete option ${process.argv[i]}`);
    process.exit(2);
  }
  options[key] = process.argv[i + 1];
}
const phone = options.viewport !== null;
const [viewW, viewH] = (options.viewport || options.window).split('x').map(Number);
const holds = phone ? [0.3, 6.0, 13.0] : [6.0];
const holdNames = phone ? ['start', 'mid-drill', 'finish'] : ['mid-drill'];

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failed++;
    console.log(`FAILED: ${what}${detail ? '\n  ' + detail : ''}`);
  }
}

const traceLine = (text) => text.startsWith('{"t":');
const frameAndEvent = (line) => {
  const j = JSON.parse(line);
  return `${j.frame} ${j.event}`;
};

// The desktop's reference: the same script and seed, headless, at the same screen size.
function desktopTrace() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'ff-web-desktop-'));
  const run = spawnSync(options.program, [
    '--headless', '--window', options.window, '--seconds', options.seconds, '--seed', options.seed,
    '--level', '1', '--input', options.script, '--trace', '-', '--data-dir', data,
  ], { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  fs.rmSync(data, { recursive: true, force: true });
  if (run.status !== 0) {
    throw new Error(`desktop run failed (${run.status}): ${run.stderr}`);
  }
  return run.stdout.split('\n').filter(traceLine);
}

// A later build, as far as the page and its worker can tell: the server gives the page and the
// worker this suffix on their version.
const nextBuild = { suffix: '' };
// A slow answer for the files fetched after the first frame (ms).
const lateFiles = { delay: 0 };

// The page and the input script on 127.0.0.1, on a free port, as scripts/web-serve.py serves
// them: a .br or .gz copy when the browser takes it, always revalidated.
function serve() {
  const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.txt': 'text/plain', '.png': 'image/png',
    '.ico': 'image/x-icon', '.webmanifest': 'application/manifest+json', '.ogg': 'audio/ogg',
  };
  const files = (url) => {
    const name = decodeURIComponent(url.split('?')[0]);
    if (name === '/play/level1.txt') return options.script;
    if (name === '/play/music-on.txt') return path.join(here, 'music-on.txt');
    if (name === '/play/chime.ogg') return path.join(here, 'chime.ogg');
    const file = path.join(options.web, path.normalize(name === '/' ? '/index.html' : name));
    return file.startsWith(path.resolve(options.web)) || file.startsWith(options.web) ? file : null;
  };
  const server = http.createServer((req, res) => {
    if (lateFiles.delay && req.url.startsWith('/assets/')) {
      const delay = lateFiles.delay;
      setTimeout(() => answer(req, res), delay);
    } else {
      answer(req, res);
    }
  });
  const answer = (req, res) => {
    const file = files(req.url);
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
    };
    const base = path.basename(file);
    if (nextBuild.suffix && (base === 'index.html' || base === 'sw.js')) {
      const version = /const VERSION = "([0-9a-f]+)"/.exec(
        fs.readFileSync(path.join(options.web, 'sw.js'), 'utf8'))[1];
      const text = fs.readFileSync(file, 'utf8')
        .replaceAll(`"${version}"`, `"${version}${nextBuild.suffix}"`);
      res.writeHead(200, headers).end(text);
      return;
    }
    const accepted = (req.headers['accept-encoding'] || '').split(',').map((e) => e.trim());
    let body = file;
    for (const [suffix, name] of [['.br', 'br'], ['.gz', 'gzip']]) {
      if (accepted.includes(name) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = name;
        break;
      }
    }
    headers['Content-Length'] = fs.statSync(body).size;
    res.writeHead(200, headers);
    fs.createReadStream(body).pipe(res);
  };
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.FF_CHROMIUM) return process.env.FF_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set FF_CHROMIUM)');
}

// The browser's profile folder, once its last process has let go of it. A helper process may
// still write into it for a moment after the browser is gone; a folder that stays behind is
// only reported, since it says nothing about the page.
function removeProfile(profile) {
  try {
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  } catch (error) {
    console.log(`warning: the browser's profile ${profile} stays behind (${error.code})`);
  }
}

// Headless Chromium with WebGL 2 on the CPU; resolves to its DevTools address.
function launch(profile) {
  const args = [
    '--headless=new', '--disable-gpu-sandbox', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic',
    `--user-data-dir=${profile}`,
    `--window-size=${viewW},${viewH}`, '--remote-debugging-port=0', 'about:blank',
  ];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  // In a process group of its own, so that its helper processes end with it.
  const browser = spawn(findChromium(), args,
                        { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  return new Promise((resolve, reject) => {
    let said = '';
    browser.stderr.on('data', (chunk) => {
      said += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(said);
      if (m) resolve({ browser, address: m[1] });
    });
    browser.on('exit', (code) => reject(new Error(`chromium exited (${code}): ${said}`)));
  });
}

// A small DevTools protocol client on one page.
class Page {
  static async open(address) {
    const port = new URL(address).port;
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const target = list.find((t) => t.type === 'page');
    const page = new Page(new WebSocket(target.webSocketDebuggerUrl));
    await new Promise((resolve) => page.socket.addEventListener('open', resolve));
    return page;
  }
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.addEventListener('message', (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const { resolve, reject } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        message.error ? reject(new Error(message.error.message)) : resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
  on(listener) { this.listeners.push(listener); }
}

// Loads the page with a query and follows its console until the run prints its exit. Returns
// the console lines with their times (ms) and the screenshots taken at the holds; atHold (if
// given) runs at each hold, after its screenshot and before the run goes on.
async function play(page, base, query, timeoutMs, atHold = null) {
  const lines = [];
  const shots = [];
  let done;
  const finished = new Promise((resolve) => { done = resolve; });
  page.listeners = [];
  page.on(async (message) => {
    if (message.method === 'Runtime.exceptionThrown') {
      lines.push({ text: `exception: ${message.params.exceptionDetails.text}`, at: Date.now() });
      return;
    }
    if (message.method !== 'Runtime.consoleAPICalled') return;
    const text = message.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
    lines.push({ text, at: message.params.timestamp });
    if (text.startsWith('frostfinger: held at')) {
      const shot = await page.send('Page.captureScreenshot', { format: 'png' });
      shots.push(Buffer.from(shot.data, 'base64'));
      if (atHold) await atHold(shots.length - 1, lines);
      await page.send('Runtime.evaluate', { expression: 'frostfingerResume()' });
    } else if (text.startsWith('frostfinger: exit')) {
      done();
    }
  });
  const timer = setTimeout(done, timeoutMs);
  await page.send('Page.navigate', { url: `${base}/index.html?${query}` });
  await finished;
  clearTimeout(timer);
  return { lines, shots };
}

// The pixels of a PNG (8-bit RGB or RGBA, not interlaced), as the screenshots are.
function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const add = [0, a, b, (a + b) >> 1, paeth][filter];
      pixels[y * stride + x] = (row[x] + add) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// A drawn scene: many colours over the picture, not one fill or a blank canvas.
function showsScene(png) {
  const { width, height, channels, pixels } = decodePng(png);
  const colours = new Set();
  let bright = 0;
  for (let y = 0; y < height; y += 4) {
    for (let x = 0; x < width; x += 4) {
      const i = (y * width + x) * channels;
      colours.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3);
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 120) bright++;
    }
  }
  const samples = Math.ceil(width / 4) * Math.ceil(height / 4);
  return { ok: colours.size >= 64 && bright > samples / 10, colours: colours.size };
}

// The files beside the page that the first frame does not need, as the page names them.
function lateFilesBuilt() {
  const page = fs.readFileSync(path.join(options.web, 'index.html'), 'utf8');
  const late = /late: (\[[^\]]*\])/.exec(page);
  return late ? JSON.parse(late[1]).map((n) => `assets/${n}`) : [];
}

function sizes() {
  const out = {};
  for (const name of ['index.wasm', 'index.js', 'index.data', 'index.html']) {
    const file = path.join(options.web, name);
    const bytes = fs.readFileSync(file);
    out[name] = {
      raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      br: fs.existsSync(`${file}.br`) ? fs.statSync(`${file}.br`).size : bytes.length,
    };
  }
  return out;
}

const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function evaluate(page, expression) {
  const result = await page.send('Runtime.evaluate',
                                 { expression, awaitPromise: true, returnByValue: true });
  if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.text}`);
  return result.result.value;
}

// One finger down and up at a point of the page (CSS pixels).
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await sleep(60);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.max(0, Math.ceil(q * sorted.length) - 1)];
}

// Before every page: vibrations and animation frames are noted for the checks.
const pageProbe = `
  window.frostfingerVibrations = [];
  if (navigator.vibrate) {
    const vibrate = navigator.vibrate.bind(navigator);
    navigator.vibrate = (pattern) => { frostfingerVibrations.push(pattern); return vibrate(pattern); };
  }
  window.frostfingerFrames = [];
  requestAnimationFrame(function note(t) { frostfingerFrames.push(t); requestAnimationFrame(note); });
`;

const gameSeconds = (page) => evaluate(page, 'Module._frostfinger_seconds()');
const pauseShown = (page) => evaluate(page, "!document.getElementById('pause').hidden");
const audioState = (page) =>
  evaluate(page, "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");

// Play holds under the pause card: the game time stands still, however long.
async function holdsStill(page) {
  const a = await gameSeconds(page);
  await sleep(700);
  const b = await gameSeconds(page);
  return { still: a === b, a, b };
}

async function goesOn(page) {
  const a = await gameSeconds(page);
  await sleep(500);
  return (await gameSeconds(page)) > a;
}

// A cold first visit on a slow mobile link: the bytes it takes before the first frame, when
// the loading screen first counts bytes, and when the first frame comes.
async function coldLoad(page, base, shots) {
  await page.send('Network.enable');
  await page.send('Network.setCacheDisabled', { cacheDisabled: true });
  await page.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
  });
  let wire = 0, lateWire = 0, firstFrame = null;
  const started = Date.now();
  // Each request's path, and whether it was asked for before the first frame.
  const requests = new Map(), arrived = [];
  page.listeners = [];
  page.on((message) => {
    if (message.method === 'Network.requestWillBeSent') {
      requests.set(message.params.requestId,
                   { path: new URL(message.params.request.url).pathname, early: firstFrame === null });
    } else if (message.method === 'Network.loadingFinished') {
      const request = requests.get(message.params.requestId);
      if (firstFrame === null) wire += message.params.encodedDataLength;
      else if (request && request.path.startsWith('/assets/')) lateWire += message.params.encodedDataLength;
    } else if (message.method === 'Runtime.consoleAPICalled') {
      const text = message.params.args.map((a) => a.value ?? '').join(' ');
      const m = /^frostfinger: first frame after (\d+) ms/.exec(text);
      if (m) firstFrame = Number(m[1]);
      const late = /^frostfinger: (\S+) arrived/.exec(text);
      if (late) arrived.push(late[1]);
    }
  });
  await page.send('Page.navigate', { url: `${base}/index.html?frames=20` });
  let progressAt = null, loadingShot = null;
  while (firstFrame === null && Date.now() - started < 60000) {
    await sleep(100);
    const status = await evaluate(page, "(document.getElementById('status') || {}).textContent || ''")
      .catch(() => '');
    if (progressAt === null && /Loading [\d.]+ of [\d.]+ MB/.test(status)) {
      progressAt = Date.now() - started;
    }
    if (!loadingShot && progressAt !== null && Date.now() - started > 1500) {
      loadingShot = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data,
                                'base64');
      if (shots) fs.writeFileSync(path.join(shots, 'web-loading.png'), loadingShot);
    }
  }
  await page.send('Network.emulateNetworkConditions',
                  { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  // What the first frame did not need comes after it.
  const late = await evaluate(page, 'frostfingerBuild.late');
  for (let i = 0; i < 300 && arrived.length < late.length; i++) await sleep(100);
  await page.send('Network.setCacheDisabled', { cacheDisabled: false });
  await page.send('Network.disable');
  const asked = [...requests.values()];
  return {
    wire, lateWire, firstFrame, progressAt, late, arrived,
    earlyLate: asked.filter((r) => r.early && r.path.startsWith('/assets/')).map((r) => r.path),
    lateAsked: asked.filter((r) => !r.early && r.path.startsWith('/assets/')).map((r) => r.path),
  };
}

async function screenshotTo(page, name) {
  const png = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data,
                          'base64');
  if (options.shots) fs.writeFileSync(path.join(options.shots, `web-${name}.png`), png);
  return png;
}

// The checks of a phone at the run's holds: at the start a blur, mid-drill a hidden page.
function phoneHolds(page, noted) {
  const cx = viewW / 2, cy = viewH / 2;
  return async (index, lines) => {
    if (index === 0) {
      noted.audioBefore = await audioState(page);
      await evaluate(page, "window.dispatchEvent(new Event('blur'))");
      check(await pauseShown(page), 'the pause card shows when the page loses focus');
      await evaluate(page, 'frostfingerResume()');
      const held = await holdsStill(page);
      check(held.still, 'play holds under the pause card after a blur', JSON.stringify(held));
      await screenshotTo(page, 'pause');
      await tap(page, cx, cy);
      await sleep(200);
      check(!(await pauseShown(page)) && await goesOn(page),
            'a tap on the pause card takes play on');
      noted.audioAfter = await audioState(page);
      // An Ogg Vorbis clip (tests/web/chime.ogg: sox's 0.6 s sine, oggenc -q 1 --serial 1)
      // decoded and played by the page's mixer.
      noted.oggMs = await evaluate(page, `fetch('play/chime.ogg').then((r) => r.arrayBuffer())
        .then((bytes) => { FS.writeFile('/chime.ogg', new Uint8Array(bytes));
          return Module.ccall('frostfinger_play_file', 'number', ['string'], ['/chime.ogg']); })`);
    } else if (index === 1) {
      const hide = (state) => evaluate(page, `Object.defineProperty(document, 'visibilityState',
        { value: '${state}', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'))`);
      await hide('hidden');
      check(await pauseShown(page), 'the pause card shows when the page is hidden');
      await evaluate(page, 'frostfingerResume()');
      await sleep(100);
      await hide('visible');
      const held = await holdsStill(page);
      check(held.still && await pauseShown(page),
            'back on screen without focus events, play still holds under the card',
            JSON.stringify(held));
      const still = showsScene(await screenshotTo(page, 'pause-mid-drill'));
      check(still.ok, `the scene stays drawn under the pause card (${still.colours} colours)`);
      await tap(page, cx, cy);
      await sleep(200);
      check(!(await pauseShown(page)) && await goesOn(page), 'a tap takes the drill on');
      // The browser takes the GL context away mid-drill and gives it back.
      await evaluate(page, `(() => {
        const lose = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
        lose.loseContext();
        setTimeout(() => lose.restoreContext(), 300);
      })()`);
      await sleep(1200);
      const back = lines.some((l) => l.text === 'frostfinger: GL context restored');
      const drawn = showsScene(await screenshotTo(page, 'context-restored'));
      check(back && drawn.ok && await goesOn(page),
            `a lost GL context comes back mid-drill and the scene is drawn again (${drawn.colours} colours)`);
      noted.drillFrom = await evaluate(page, 'performance.now()');
    } else if (index === 2) {
      noted.drillTo = await evaluate(page, 'performance.now()');
      noted.frames = await evaluate(page, 'frostfingerFrames');
      noted.vibrations = await evaluate(page, 'frostfingerVibrations');
    }
  };
}

const lateCache = `caches.keys().then((keys) => caches.open(keys.find((k) =>
  k.startsWith('frostfinger-'))))`;
const musicLine = (lines) => lines.find((l) => l.text.includes('"event":"MusicStarted"'));
const soundTrouble = (lines) => lines.filter((l) => /\[(error|warning)\]|late file/i.test(l.text) &&
                                                    /sound|music|late file/i.test(l.text));

// The music: switched on in the settings it plays, its files are in the offline copy, and with
// the switch on before its file is in, it starts when the file arrives.
async function phoneMusic(page, base, timeout) {
  const on = await play(page, base, 'trace=1&input=play/music-on.txt&seconds=3', timeout);
  const cached = await evaluate(page, `${lateCache}.then((cache) =>
    Promise.all(frostfingerBuild.late.map((n) => cache.match('assets/' + n).then((r) => !!r))))`);
  check(musicLine(on.lines) && cached.length > 0 && cached.every(Boolean) &&
        soundTrouble(on.lines).length === 0,
        'switched on in the settings, the music starts; its files are in the offline copy',
        JSON.stringify({ started: musicLine(on.lines)?.text, cached, trouble: soundTrouble(on.lines) }));

  // Out of the offline copy and slow to come: the stored switch asks for the music first.
  await evaluate(page, `${lateCache}.then((cache) =>
    Promise.all(frostfingerBuild.late.map((n) => cache.delete('assets/' + n))))`);
  lateFiles.delay = 5000;
  const slow = await play(page, base, 'trace=1&seconds=8', timeout);
  lateFiles.delay = 0;
  await evaluate(page, `${lateCache}.then((cache) =>
    cache.addAll(frostfingerBuild.late.map((n) => 'assets/' + n)))`);
  const scene = slow.lines.findIndex((l) => l.text.includes('"event":"SceneLoaded","name":"Game"'));
  const arrived = slow.lines.findIndex((l) => /^frostfinger: Sounds\/Music\S* arrived/.test(l.text));
  const started = slow.lines.findIndex((l) => l.text.includes('"event":"MusicStarted"'));
  check(scene >= 0 && scene < arrived && arrived < started &&
        slow.lines.filter((l) => l.text.includes('"event":"MusicStarted"')).length === 1 &&
        soundTrouble(slow.lines).length === 0,
        'music switched on before its file arrives starts once it arrives, without an error',
        JSON.stringify({ scene, arrived, started, trouble: soundTrouble(slow.lines) }));
}

// The phone's tries around the scripted play: installability, the landscape card, a wide
// screen, an offline second visit.
async function phoneAfterPlay(page, base, query, timeout) {
  const install = await page.send('Page.getInstallabilityErrors');
  check(install.installabilityErrors.length === 0, 'installable: no installability errors',
        JSON.stringify(install.installabilityErrors));
  const manifest = await page.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && /"display": "standalone"/.test(manifest.data || ''),
        'the manifest reads without errors', JSON.stringify(manifest.errors));

  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: viewH, height: viewW, deviceScaleFactor: Number(options.dpr), mobile: true });
  await sleep(400);
  check(await evaluate(page, "getComputedStyle(document.getElementById('turn')).display") === 'flex',
        'sideways, the page asks to turn the phone');
  await screenshotTo(page, 'landscape');

  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  const wide = await play(page, base, 'level=1&hold=1.0&seconds=1.2', timeout);
  check(wide.shots.length === 1 && showsScene(wide.shots[0]).ok,
        'at 1280x800 the game shows in its upright column');
  if (options.shots && wide.shots[0]) fs.writeFileSync(path.join(options.shots, 'web-1280x800.png'), wide.shots[0]);
  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: viewW, height: viewH, deviceScaleFactor: Number(options.dpr), mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true });

  // The second visit with no network: everything from the offline copy. The input script
  // is the test's, not the game's: it goes into the same cache by hand.
  await evaluate(page, `caches.keys().then((keys) => caches.open(keys.find((k) =>
    k.startsWith('frostfinger-'))).then((cache) => cache.add('play/level1.txt')))`);
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions',
                  { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const offlineAudio = {};
  const offline = await play(page, base, query.replace(/&hold=[^&]*/, '&hold=2.0'), timeout,
                             async () => {
    await evaluate(page, "window.dispatchEvent(new Event('blur'))");
    await tap(page, viewW / 2, viewH / 2);
    await sleep(200);
    offlineAudio.state = await audioState(page);
  });
  await page.send('Network.emulateNetworkConditions',
                  { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const won = offline.lines.find((l) => l.text.includes('"event":"LevelFinished"'));
  check(won && won.text.includes('"success":true'), 'offline, a reload plays level 1 and wins it',
        won ? won.text : offline.lines.slice(-10).map((l) => l.text).join('\n  '));
  const offlineMusic = offline.lines.find((l) => /^frostfinger: Sounds\/Music\S* arrived/.test(l.text));
  check(musicLine(offline.lines) && offlineMusic && offlineAudio.state === 'running' &&
        soundTrouble(offline.lines).length === 0,
        'offline, the music comes from the offline copy and plays, the sound running after a tap',
        JSON.stringify({ started: musicLine(offline.lines)?.text, arrived: offlineMusic?.text,
                         audio: offlineAudio.state, trouble: soundTrouble(offline.lines) }));
  const first = offline.lines.find((l) => l.text.startsWith('frostfinger: first frame'));
  if (first) console.log(`figure: offline second visit: ${first.text}`);
  const ms = first ? Number(/after (\d+) ms/.exec(first.text)[1]) : Infinity;
  check(ms <= 1500, `offline, the second visit's first frame comes within 1.5 s (${ms} ms)`);

  // A new build on the server: the visit after it still plays the old one whole while the new
  // worker fetches its own; the next visit starts the new build and says it was updated.
  const old = await evaluate(page, 'frostfingerBuild.version');
  nextBuild.suffix = 'n';
  await play(page, base, 'frames=2', timeout);
  const during = await evaluate(page, 'frostfingerBuild.version');
  let keys = [];
  for (let i = 0; i < 100 && !(keys.length === 1 && keys[0] === `frostfinger-${old}n`); i++) {
    await sleep(200);
    keys = await evaluate(page, 'caches.keys()');
  }
  await play(page, base, 'frames=2', timeout);
  const after = await evaluate(page, 'frostfingerBuild.version');
  const toast = await evaluate(page, `(() => { const t = document.getElementById('toast');
    return t.hidden ? '' : t.textContent; })()`);
  nextBuild.suffix = '';
  check(during === old && after === `${old}n` && keys.length === 1 && /Updated/.test(toast),
        'a new build replaces the offline copy whole on the next visit, which says "updated"',
        JSON.stringify({ old, during, after, keys, toast }));
}

async function main() {
  const reference = phone ? null : desktopTrace();
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ff-web-chromium-'));
  const { browser, address } = await launch(profile);
  try {
    const page = await Page.open(address);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {
      width: viewW, height: viewH, deviceScaleFactor: Number(options.dpr), mobile: phone,
    });
    if (phone) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true });
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: pageProbe });
    if (options.shots) fs.mkdirSync(options.shots, { recursive: true });
    const fixed = phone ? '' : `&window=${options.window}`;
    const query = `level=1&seed=${options.seed}&input=play/level1.txt&trace=1&stats=1` +
                  `&seconds=${options.seconds}${fixed}&hold=${holds.join(',')}`;
    const timeout = Number(options.timeout) * 1000;
    if (phone) {
      const cold = await coldLoad(page, base, options.shots);
      console.log(`figure: cold load at 1.6 Mbps / 150 ms: ${kib(cold.wire)} on the wire before ` +
                  `the first frame, bytes counted from ${cold.progressAt} ms, first frame after ` +
                  `${cold.firstFrame} ms`);
      check(cold.firstFrame !== null && cold.progressAt !== null && cold.progressAt <= 1000,
            'a cold load counts its bytes from the first second and reaches its first frame',
            JSON.stringify(cold));
      console.log(`figure: fetched after the first frame: ${cold.late.join(', ')}, ` +
                  `${kib(cold.lateWire)} on the wire`);
      const music = cold.late.filter((n) => /^Sounds\/Music[^/]*\.ogg$/.test(n));
      check(music.length > 0 && cold.earlyLate.length === 0 &&
            cold.late.every((n) => cold.lateAsked.includes(`/assets/${n}`) && cold.arrived.includes(n)),
            'the music is not among the bytes before the first frame and arrives after it',
            JSON.stringify({ late: cold.late, early: cold.earlyLate, after: cold.lateAsked,
                             arrived: cold.arrived }));
      await evaluate(page, 'navigator.serviceWorker.ready.then(() => true)');
    }
    const noted = {};
    const { lines, shots } = await play(page, base, query, timeout,
                                        phone ? phoneHolds(page, noted) : null);
    const exit = lines.find((l) => l.text.startsWith('frostfinger: exit'));
    check(exit && exit.text === 'frostfinger: exit 0', 'the page played to the end and exited 0',
          exit ? exit.text : lines.slice(-10).map((l) => l.text).join('\n  '));
    const trace = lines.filter((l) => traceLine(l.text));
    const finishedLine = trace.find((l) => l.text.includes('"event":"LevelFinished"'));
    check(finishedLine && finishedLine.text.includes('"success":true'),
          'level 1 was won and finished', finishedLine ? finishedLine.text : 'no LevelFinished');

    if (reference) {
      const got = trace.map((l) => frameAndEvent(l.text));
      const want = reference.map(frameAndEvent);
      const first = want.findIndex((w, i) => got[i] !== w);
      check(first < 0 && got.length === want.length,
            `the trace has the desktop's ${want.length} events in the same frames`,
            first < 0 ? `${got.length} lines against ${want.length}`
                      : `line ${first + 1}: browser "${got[first]}", desktop "${want[first]}"`);
      const same = trace.filter((l, i) => l.text === reference[i]).length;
      console.log(`  ${same} of ${reference.length} trace lines identical to the last digit`);
    }

    shots.forEach((png, i) => {
      const file = options.shots ? path.join(options.shots, `web-${holdNames[i]}.png`) : null;
      if (file) {
        fs.mkdirSync(options.shots, { recursive: true });
        fs.writeFileSync(file, png);
      }
      if (holdNames[i] === 'mid-drill') {
        const seen = showsScene(png);
        check(seen.ok, `the mid-drill screenshot shows the scene (${seen.colours} colours)`,
              file ? `see ${file}` : '');
      }
    });
    check(shots.length === holds.length, `${holds.length} screenshot(s) taken at the holds`);

    // The frame time while drilling: wall time between the drill's once-a-second panel lines.
    const drill = trace.filter((l) => l.text.includes('"event":"DrillSurvivorGamePanelDataSent"'));
    if (drill.length >= 3 && !phone) {  // a phone's run holds under its pause card meanwhile
      const a = JSON.parse(drill[1].text), b = JSON.parse(drill[drill.length - 1].text);
      const ms = (drill[drill.length - 1].at - drill[1].at) / (b.frame - a.frame);
      console.log(`figure: drilling frame time ${ms.toFixed(1)} ms (${(1000 / ms).toFixed(0)} fps)`);
    }
    for (const l of lines) {
      if (l.text.startsWith('frostfinger: first frame') ||
          l.text.startsWith('frostfinger: scene drawn at') || /frame times|frames/.test(l.text) &&
          !traceLine(l.text)) {
        console.log(`figure: ${l.text}`);
      }
    }

    if (phone) {
      check(noted.audioBefore === 'suspended' && noted.audioAfter === 'running',
            'sound starts with the first touch', `before ${noted.audioBefore}, after ${noted.audioAfter}`);
      check(noted.oggMs >= 550 && noted.oggMs <= 650,
            'the page decodes and plays an Ogg Vorbis clip', `${noted.oggMs} ms decoded`);
      const pulses = trace.filter((l) => l.text.includes('"event":"HapticPulse"')).length;
      check(pulses > 0 && (noted.vibrations || []).length === pulses,
            "the drill's end vibrates the phone once for each pulse",
            `${pulses} pulses, navigator.vibrate calls ${JSON.stringify(noted.vibrations)}`);
      const frames = (noted.frames || []).filter((t) => t >= noted.drillFrom && t <= noted.drillTo);
      const gaps = frames.slice(1).map((t, i) => t - frames[i]);
      if (gaps.length > 10) {
        console.log(`figure: frame at ${viewW}x${viewH}x${options.dpr} while drilling: median ` +
                    `${quantile(gaps, 0.5).toFixed(1)} ms, p95 ${quantile(gaps, 0.95).toFixed(1)} ms`);
      }
    }

    // The stored level survives a reload: level 1 was won, so level 2 is current.
    const reload = await play(page, base, 'trace=1&frames=2', timeout);
    const loaded = reload.lines.find((l) => l.text.includes('"event":"LevelLoaded"'));
    check(loaded && /"storedLevel":2\b/.test(loaded.text), 'after a reload the stored level is 2',
          loaded ? loaded.text : reload.lines.slice(-10).map((l) => l.text).join('\n  '));
    if (phone) {
      await phoneMusic(page, base, timeout);
      await phoneAfterPlay(page, base, query, timeout);
    }
  } finally {
    const exited = new Promise((resolve) => {
      if (browser.exitCode !== null || browser.signalCode !== null) resolve();
      browser.on('exit', resolve);
      setTimeout(resolve, 5000);
    });
    try {
      process.kill(-browser.pid, 'SIGTERM');
    } catch {
      browser.kill();
    }
    server.close();
    await exited;
    removeProfile(profile);
  }
  const s = sizes();
  for (const file of lateFilesBuilt()) {
    const bytes = fs.readFileSync(path.join(options.web, file));
    s[file] = { raw: bytes.length, gzip: bytes.length, br: bytes.length };  // sent as they are
  }
  for (const [name, v] of Object.entries(s)) {
    console.log(`figure: ${name} ${kib(v.raw)} (${kib(v.gzip)} gzip, ${kib(v.br)} br)`);
  }
  const total = Object.values(s).reduce(
    (a, v) => ({ raw: a.raw + v.raw, gzip: a.gzip + v.gzip, br: a.br + v.br }),
    { raw: 0, gzip: 0, br: 0 });
  console.log(`figure: download ${kib(total.raw)} (${kib(total.gzip)} gzip, ${kib(total.br)} br)`);
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  console.log(`web: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
