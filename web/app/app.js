// app.js -- what makes the page a phone game: installed from the home screen and started offline
// (sw.js), in landscape and fullscreen, with nothing of a web page under the player's fingers.
//
//  - The build: the service worker keeps every file of the game. It is registered once the game has
//    drawn its first frame (page.keepForOffline), so its downloads never slow the game's start. An
//    update it downloaded during an earlier run takes over here, before the game loads anything, and
//    the page starts again on it; a run never changes build while it plays. window.plumewingStart is the promise the page script
//    waits for before it starts the game; window.plumewing.build is the build that runs.
//  - The first tap asks for fullscreen and a landscape lock, where the browser allows them (a phone
//    or tablet; an installed app already has both).
//  - Held upright, a phone shows a notice in the player's language asking to turn it, and the game
//    goes to the background until it is turned (the hunt stops, the sound pauses; both come back as
//    they were, as after a call or a tab switch).
//  - The page's back (the back gesture, the back button) is the game's back key, and the page stays.
//  - No scrolling, pinch or double-tap zoom, selection or long-press menu anywhere on the page; the
//    game's picture stays inside the screen's safe area (style.css).
//
// For scripts that extend or test the page: document.documentElement.dataset.turn is "ask" while the
// notice shows; window.plumewing.away tells whether the game was sent away for it.
(function() {
  'use strict';

  var root = document.documentElement;
  // Shared with the page script (plumewing-page.js), which comes next and adds its own parts.
  var page = window.plumewing = window.plumewing || {};
  var query = new URLSearchParams(location.search);

  // ---- The game's hooks (web/WebExports.cpp), once the program runs -----------------------------
  function gameRuns() {
    return !!(window.Module && window.Module.calledRun && root.dataset.state === 'running');
  }
  function callGame(name, value) {
    if (!gameRuns() || typeof window.Module['_' + name] !== 'function') return false;
    window.Module['_' + name](value);
    return true;
  }

  // ---- The build and its updates ------------------------------------------------------------------
  function readBuild() {
    return fetch('build.json').then(function(response) {
      return response.ok ? response.json() : {};
    }).then(function(build) {
      page.build = build.version || '';
    }, function() {
      page.build = '';
    });
  }

  // Whether no other tab runs the game now (it holds the save's lock while it lives).
  function noOtherRun() {
    if (!(navigator.locks && navigator.locks.request)) return Promise.resolve(true);
    return navigator.locks.request('plumewing-save', {ifAvailable: true}, function(lock) { return !!lock; });
  }

  function takeOverIfWaiting(registration) {
    var waiting = registration.waiting;
    if (!waiting || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return noOtherRun().then(function(free) {
      // Another tab plays on the build it started with: the new one waits for the next start.
      if (!free) return false;
      // Downloaded whole during an earlier run: it takes over now, before the game loads a file.
      return new Promise(function(resolve) {
        navigator.serviceWorker.addEventListener('controllerchange', function() { resolve(true); }, {once: true});
        waiting.postMessage('plumewing-take-over');
      });
    });
  }

  // Only secure pages (https, localhost) may have a service worker; elsewhere the page runs online.
  var canKeep = 'serviceWorker' in navigator && window.isSecureContext && query.get('offline') !== '0';

  function startWhenCurrent() {
    if (!canKeep) return readBuild();
    return navigator.serviceWorker.getRegistration().then(function(registration) {
      return registration ? takeOverIfWaiting(registration) : false;
    }).then(function(tookOver) {
      if (tookOver) {
        location.reload();
        return new Promise(function() {});
      }
      return readBuild();
    }, function(error) {
      console.warn('plumewing: the kept build cannot be checked: ' + error);
      return readBuild();
    });
  }

  // Called by the page script once the game has drawn its first frame. Registering the worker
  // makes it download every file of the build (on a first visit) or look for a new build (on later
  // ones); done before the game has loaded, that download would compete with the game's own, and the
  // first visit's menu came three times later.
  page.keepForOffline = function() {
    if (!canKeep) return;
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.warn('plumewing: the game cannot be kept for offline play here: ' + error);
    });
  };
  window.plumewingStart = startWhenCurrent();

  // ---- A phone or a tablet ------------------------------------------------------------------------
  var touchScreen = window.matchMedia('(hover: none) and (pointer: coarse)');
  var upright = window.matchMedia('(orientation: portrait)');
  var installed = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)');

  // ---- First tap: fullscreen and landscape --------------------------------------------------------
  function askFullscreenAndLandscape() {
    if (!touchScreen.matches || installed.matches) return;
    var element = document.fullscreenElement || document.webkitFullscreenElement;
    var lock = function() {
      if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').catch(function() {});
      }
    };
    if (element) {
      lock();
      return;
    }
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) {
      lock();
      return;
    }
    var asked = request.call(root, {navigationUI: 'hide'});
    if (asked && asked.then) {
      asked.then(lock, lock);
    } else {
      lock();
    }
  }
  document.addEventListener('pointerup', askFullscreenAndLandscape, {once: true, capture: true});

  // ---- Held upright: the notice, and the game away until turned -----------------------------------
  var texts = {};
  var notice = document.createElement('div');
  notice.id = 'turn';
  notice.hidden = true;
  notice.setAttribute('role', 'alert');
  notice.innerHTML = '<svg viewBox="0 0 64 64" width="72" height="72" aria-hidden="true">' +
      '<rect x="20" y="6" width="24" height="42" rx="4" fill="none" stroke="currentColor" stroke-width="3"/>' +
      '<path d="M14 44a22 22 0 0 0 30 12" fill="none" stroke="currentColor" stroke-width="3" stroke-linecap="round"/>' +
      '<path d="M44 56l-1-7M44 56l-7 1" fill="none" stroke="currentColor" stroke-width="3" stroke-linecap="round"/>' +
      '</svg><p id="turn-text"></p>';
  page.away = false;

  function turnText() {
    var own = texts[page.language || 'en'] || {};
    return own.web_turn_phone || (texts.en || {}).web_turn_phone || '';
  }
  function setAway(away) {
    if (page.away === away) return;
    if (callGame('plumewing_set_away', away ? 1 : 0)) page.away = away;
  }
  function checkTurn() {
    var ask = touchScreen.matches && upright.matches;
    root.dataset.turn = ask ? 'ask' : 'no';
    notice.querySelector('#turn-text').textContent = turnText();
    notice.hidden = !ask;
    setAway(ask);
  }
  fetch('page-texts.json').then(function(response) { return response.json(); }).then(function(table) {
    texts = table;
    checkTurn();
  }, function() {
    console.warn('plumewing: page-texts.json did not load; the turn notice shows its picture only');
  });
  upright.addEventListener('change', checkTurn);
  touchScreen.addEventListener('change', checkTurn);
  // The game may start running while the phone is already upright: it is sent away then.
  new MutationObserver(checkTurn).observe(root, {attributes: true, attributeFilter: ['data-state']});

  // ---- Back ---------------------------------------------------------------------------------------
  // One entry of the page's history stands for the game: going back from it is the back key, and it
  // is put back at once, so the page stays. Browsers skip, going back, an entry a page made before
  // the player touched it, so it is made at the first touch or key, and again after each back.
  function holdHistory() {
    if (!(history.state && history.state.plumewing)) {
      history.pushState({plumewing: true}, '');
    }
  }
  document.addEventListener('pointerdown', holdHistory, {capture: true});
  document.addEventListener('keydown', holdHistory, {capture: true});
  window.addEventListener('popstate', function() {
    callGame('plumewing_back_key', 0);
    holdHistory();
  });

  // ---- Nothing of a web page under the fingers ----------------------------------------------------
  var block = function(event) { event.preventDefault(); };
  document.addEventListener('contextmenu', block);
  document.addEventListener('selectstart', block);
  document.addEventListener('dragstart', block);
  document.addEventListener('dblclick', block, {passive: false});
  // Safari ignores the viewport's user-scalable=no for pinches; these are its own events.
  document.addEventListener('gesturestart', block, {passive: false});
  document.addEventListener('gesturechange', block, {passive: false});
  document.addEventListener('touchmove', function(event) {
    // A move the browser already scrolls with cannot be taken back; asking logs an error.
    if (!event.cancelable) return;
    if (event.touches.length > 1 || event.scale !== undefined && event.scale !== 1) event.preventDefault();
  }, {passive: false});

  document.addEventListener('DOMContentLoaded', function() {
    document.body.appendChild(notice);
    checkTurn();
  });
})();
