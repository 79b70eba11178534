// plume_pre.js -- runs before main: the save folder is mounted on IndexedDB and read in, so the game
// finds its save when it launches. When the browser refuses IndexedDB (a private window, storage
// switched off), Module.plumeSaveRefused says why, and the game starts with no save folder: it
// runs, and tells the player once that progress will not be kept.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/save');
  var refuse = function(why) {
    err('the browser keeps no save here (' + why + '); progress will not be kept');
    Module['plumeSaveRefused'] = why;
  };
  if (typeof indexedDB === 'undefined') {
    refuse('no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('plume-save');
  FS.syncfs(true, function(error) {
    if (error) refuse(String(error));
    removeRunDependency('plume-save');
  });
});
