// The player's data in the page's storage, and the one tab that may write it.
//
// The data folder (SDL's preference path, under /libsdl) lives in IndexedDB (emscripten's IDBFS).
// The record itself is also kept, at every save, where it outlives a reload, a closed tab and a
// killed browser: in localStorage (written at once, so a save made as the page goes away is kept)
// and in an IndexedDB store of its own with strict durability (on disk when the write completes).
// Each copy carries a save counter; at start the newest copy wins.
//
// Only one tab holds the record (a Web Lock): another shows "Tiptoe is open in another tab" and
// a button to play there instead. Before every write the counter in storage is checked, so a tab
// that somehow still runs never writes an older record over a newer one.

var RECORD_LOCK = 'tiptoe-record';
var RECORD_KEY = 'tiptoe-record';
var pageRecord = { held: false, saves: 0, release: null, channel: null };

function storedRecordCopy() {
  try {
    var entry = JSON.parse(localStorage.getItem(RECORD_KEY) || 'null');
    return entry && typeof entry.text === 'string' && typeof entry.saves === 'number' ? entry : null;
  } catch (error) {
    return null;
  }
}

function openRecordDatabase(done) {
  if (typeof indexedDB === 'undefined') return done(null);
  var request = indexedDB.open(RECORD_KEY, 1);
  request.onupgradeneeded = function () { request.result.createObjectStore('records'); };
  request.onsuccess = function () { done(request.result); };
  request.onerror = function () { done(null); };
}

function databaseRecordCopy(done) {
  openRecordDatabase(function (db) {
    if (!db) return done(null);
    var read = db.transaction('records').objectStore('records').get(RECORD_KEY);
    read.onsuccess = function () { db.close(); done(read.result || null); };
    read.onerror = function () { db.close(); done(null); };
  });
}

function keepInDatabase(entry) {
  openRecordDatabase(function (db) {
    if (!db) return;
    var transaction = db.transaction('records', 'readwrite', { durability: 'strict' });
    transaction.objectStore('records').put(entry, RECORD_KEY);
    transaction.oncomplete = function () {
      db.close();
      console.log('tiptoe: record ' + entry.saves + ' kept');
    };
    transaction.onerror = function () {
      db.close();
      console.error('tiptoe: cannot keep the record: ' + transaction.error);
    };
  });
}

// The newest copy of the record goes into the data folder before the program reads it.
function restoreNewestRecord(done) {
  databaseRecordCopy(function (fromDatabase) {
    var newest = [storedRecordCopy(), fromDatabase].reduce(function (best, entry) {
      return entry && (!best || entry.saves > best.saves) ? entry : best;
    }, null);
    if (newest) {
      try {
        FS.mkdirTree(newest.path.slice(0, newest.path.lastIndexOf('/')));
        FS.writeFile(newest.path, newest.text);
        pageRecord.saves = newest.saves;
      } catch (error) {
        console.error('tiptoe: cannot restore the saved record: ' + error);
      }
    }
    done();
  });
}

// The rest of the data folder (reminders, analytics), one copy at a time; a request during one
// makes one more after it.
var durableSync = { running: false, again: false };
function syncDataFolder() {
  if (!pageRecord.held) return;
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
      syncDataFolder();
    }
  });
}

// Called by the program after each save of the record (the file at `path`).
Module['syncDurableStorage'] = function (path) {
  if (!pageRecord.held) return;
  var stored = storedRecordCopy();
  if (stored && stored.saves > pageRecord.saves) {
    console.error('tiptoe: another tab saved a newer record; this one is not written over it');
    loseTheRecord();
    return;
  }
  var entry = { path: path, saves: pageRecord.saves + 1, text: FS.readFile(path, { encoding: 'utf8' }) };
  pageRecord.saves = entry.saves;
  try {
    localStorage.setItem(RECORD_KEY, JSON.stringify(entry));
  } catch (error) {
    console.error('tiptoe: cannot keep the record in local storage: ' + error);
  }
  keepInDatabase(entry);
  syncDataFolder();
};
document.addEventListener('visibilitychange', function () {
  if (document.hidden && runtimeInitialized) syncDataFolder();
});

// This tab stops writing and playing; the other one has the record now.
function loseTheRecord() {
  if (!pageRecord.held) return;
  pageRecord.held = false;
  stopTheGame();
  var audio = Module['SDL2'] && Module['SDL2'].audioContext;
  if (audio) audio.suspend();
  if (pageRecord.release) pageRecord.release();
  document.getElementById('play-here').onclick = function () { location.reload(); };
  pageCard('elsewhere');
}

function holdTheRecord(then) {
  pageRecord.held = true;
  pageCard('loading');
  then();
  // Held until the page goes or another tab takes it.
  return new Promise(function (release) { pageRecord.release = release; });
}

function waitForTheRecord(then) {
  if (!navigator.locks) {
    pageRecord.held = true;
    return then();
  }
  if (typeof BroadcastChannel === 'function') {
    pageRecord.channel = new BroadcastChannel(RECORD_LOCK);
    pageRecord.channel.onmessage = function (message) {
      if (message.data === 'take') loseTheRecord();
    };
  }
  navigator.locks.request(RECORD_LOCK, { ifAvailable: true }, function (lock) {
    if (lock) return holdTheRecord(then);
    document.getElementById('play-here').onclick = function () {
      if (pageRecord.channel) pageRecord.channel.postMessage('take');
      pageCard('loading');
      navigator.locks.request(RECORD_LOCK, function () { return holdTheRecord(then); });
    };
    pageCard('elsewhere');
  });
}

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('durable-storage');
  waitForTheRecord(function () {
    FS.syncfs(true, function (error) {
      if (error) console.error('tiptoe: cannot read the saved data: ' + error);
      restoreNewestRecord(function () { removeRunDependency('durable-storage'); });
    });
  });
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
});
