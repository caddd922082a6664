// The page's side of the browser build, run before the program starts.

// The command line comes from the address: index.html?arg=--seed&arg=7 runs `tiptoe --seed 7`.
Module['arguments'] = new URLSearchParams(location.search).getAll('arg');

// The player's data folder (SDL's preference path, under /libsdl) lives in the page's IndexedDB
// store: read in before the program starts, written back after every save.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('durable-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('tiptoe: cannot read the saved data: ' + error);
    removeRunDependency('durable-storage');
  });
});

// One copy to IndexedDB at a time; a request during one makes one more after it.
var durableSync = { running: false, again: false };
Module['syncDurableStorage'] = function () {
  if (durableSync.running) {
    durableSync.again = true;
    return;
  }
  durableSync.running = true;
  FS.syncfs(false, function (error) {
    durableSync.running = false;
    if (error) console.error('tiptoe: cannot keep the saved data: ' + error);
    if (durableSync.again) {
      durableSync.again = false;
      Module['syncDurableStorage']();
    }
  });
};
// The app saves as it goes to the background; whatever else it wrote goes along.
document.addEventListener('visibilitychange', function () {
  if (document.hidden && runtimeInitialized) Module['syncDurableStorage']();
});

// Browsers start sound suspended until the player touches the page: the first touch, click or
// key resumes it.
function resumeAudio() {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (!context) return;
  if (context.state === 'suspended') context.resume();
  if (context.state === 'running') {
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
      document.removeEventListener(type, resumeAudio, true);
    });
  }
}
['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, resumeAudio, true);
});
