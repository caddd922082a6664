// The page's side of the browser build, run before the program starts: the command line, the
// loading card, what the page shows when the game cannot start or stops, sound and visibility,
// the drawing scale and the safe area.

var pageAddress = new URLSearchParams(location.search);
var pageProblemShown = false;

// The command line comes from the address: index.html?arg=--seed&arg=7 runs `tiptoe --seed 7`.
Module['arguments'] = pageAddress.getAll('arg');

// One card at a time; a problem, once shown, stays.
function pageCard(id) {
  if (pageProblemShown && id !== 'problem') return;
  ['loading', 'problem', 'elsewhere', 'goodbye'].forEach(function (card) {
    var element = document.getElementById(card);
    if (element) element.hidden = card !== id;
  });
}

// The loading card: the bar follows the download of the game's content, the largest part.
Module['setStatus'] = function (text) {
  var status = document.getElementById('status');
  var bar = document.getElementById('progress');
  var counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
  if (counts && bar) {
    bar.style.width = Math.min(100, (100 * Number(counts[1])) / Number(counts[2])).toFixed(1) + '%';
    if (status) status.textContent = 'Loading… ' + Math.floor((100 * Number(counts[1])) / Number(counts[2])) + '%';
  } else if (text && status) {
    status.textContent = /running/i.test(text) ? 'Starting…' : 'Loading…';
  }
};
Module['onRuntimeInitialized'] = function () {
  var bar = document.getElementById('progress');
  if (bar) bar.style.width = '100%';
};
// The game's first frame is on the canvas: the card goes.
Module['postRun'] = (Module['postRun'] || []).concat(function () {
  requestAnimationFrame(function () {
    if (!document.getElementById('loading').hidden) pageCard(null);
  });
});

// The game's frames stop (emscripten's main loop), as when it is replaced by a card for good.
function stopTheGame() {
  if (typeof Browser === 'object' && Browser.mainLoop) Browser.mainLoop.pause();
}

// What cannot start, or stops, says so in the page's own words with a way back.
function showProblem(text) {
  if (pageProblemShown) return;
  console.error('tiptoe: ' + text);
  document.getElementById('problem-text').textContent = text;
  document.getElementById('retry').onclick = function () { location.reload(); };
  pageCard('problem');
  pageProblemShown = true;
  stopTheGame();
}
function problemOf(what) {
  var text = String((what && what.message) || what || '');
  if (runtimeInitialized) return 'Tiptoe stopped because of a problem.';
  var part = /index\.data|NetworkError|data file/i.test(text) ? "Tiptoe's content" : 'Tiptoe';
  return part + ' could not be downloaded. Check the connection and try again.';
}
// Until the game runs, any error is one of its downloads failing; after that the program
// reports its own (onAbort).
window.addEventListener('error', function (event) {
  if (!runtimeInitialized) showProblem(problemOf(event.error || event.message));
});
window.addEventListener('unhandledrejection', function (event) {
  if (!runtimeInitialized) showProblem(problemOf(event.reason));
});
Module['onAbort'] = function (what) {
  showProblem(problemOf(what));
};
// A quit from the game's own menu: no black page, a way to play again.
Module['onExit'] = function (status) {
  if (status !== 0) return showProblem('Tiptoe stopped because of a problem.');
  document.getElementById('play-again').onclick = function () { location.reload(); };
  pageCard('goodbye');
};

// The drawing scale follows the screen's pixels up to twice the page's (a phone at 3x draws
// 2.25 times the pixels of 2x for little to see); ?scale=3 allows more.
(function () {
  var own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
            Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), 'devicePixelRatio');
  var most = Number(pageAddress.get('scale')) || 2;
  if (!own || !own.get) return;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return Math.min(own.get.call(window), most); },
  });
})();

// The safe area the screen keeps (a notch, a home bar), in the drawing area's pixels, read by
// the program every frame.
Module['safeAreaInsets'] = function () {
  var probe = document.getElementById('insets');
  var canvas = Module['canvas'];
  if (!probe || !canvas || !canvas.clientHeight) return [0, 0];
  var style = getComputedStyle(probe);
  var scale = canvas.height / canvas.clientHeight;
  var box = canvas.getBoundingClientRect();
  // A column in the middle of a landscape screen is clear of insets along the top and bottom.
  var top = Math.max(0, parseFloat(style.paddingTop) - box.top);
  var bottom = Math.max(0, parseFloat(style.paddingBottom) - (innerHeight - box.bottom));
  return [Math.round(top * scale), Math.round(bottom * scale)];
};

// Browsers start sound suspended until the player touches the page: the first touch, click or
// key resumes it. A hidden page is silent: its game does not run, and neither does its music.
function pageAudio() {
  return Module['SDL2'] && Module['SDL2'].audioContext;
}
var pageAudioUnlocked = false;
function resumeAudio() {
  var context = pageAudio();
  if (!context || document.hidden) return;
  if (context.state === 'suspended') context.resume();
  if (context.state === 'running') pageAudioUnlocked = true;
  if (pageAudioUnlocked) {
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
      document.removeEventListener(type, resumeAudio, true);
    });
  }
}
['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, resumeAudio, true);
});
document.addEventListener('visibilitychange', function () {
  var context = pageAudio();
  if (!context) return;
  if (document.hidden) context.suspend();
  else if (pageAudioUnlocked) context.resume();
});

// The page works offline once its files are kept (service-worker.js); the browser is asked to
// keep the saved game through storage pressure too.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch(function (error) {
    console.log('tiptoe: no offline copy: ' + error);
  });
}
