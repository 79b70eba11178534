// plumewing-page.js -- the page around the game: it checks that the browser can run it, makes sure
// only one tab plays on the save, downloads the game's data with a loading bar and checks it, then
// starts the program (plumewing.js / .wasm) and shows what the game tells the page.
//
// Everything the player reads here is in their language (the game's own rule: ?lang=, else the
// browser's first language the game speaks, else English).
//
// For scripts that extend or test the page: document.documentElement.dataset.state is "loading",
// "waiting" (another tab runs the game), "starting", "running" (the first picture is drawn),
// "ended" (the address's ?seconds= ran out; the last picture stays) or "failed" (with data-reason "webgl2", "data", "data-check", "program" or "start"); window.plumewing
// holds the game's log lines (log) and the events it told the page (events).
(function() {
  'use strict';

  // The game's languages (toolkit/TextLanguages.h; tests/web checks the two lists agree).
  var LANGUAGES = ['en', 'zh', 'fr', 'ru', 'ja', 'ko', 'es', 'pt', 'de', 'it', 'id'];
  var TEXTS = {
    en: {
      loading: 'Loading… {done} of {total} MB',
      starting: 'Starting…',
      webgl2: 'Plumewing needs WebGL 2, which this browser does not offer (or has switched off).\nTry an up-to-date Chrome, Firefox, Edge or Safari, and check that hardware acceleration is on.',
      data: 'The game\'s data could not be downloaded.\nCheck the connection and reload the page.',
      dataCheck: 'The game\'s data arrived damaged or incomplete.\nReload the page to download it again.',
      program: 'The game could not start in this browser.\nReload the page, or try an up-to-date browser.',
      waiting: 'Plumewing is already running in another tab or window.\nPlay on there, or close it: the game starts here as soon as it is closed.',
      lost: 'The picture was lost. It comes back as soon as the browser allows; the game goes on.',
      saveFailed: 'Progress could not be saved in this browser just now; the game tries again at the next save.',
      fullscreen: 'Fullscreen',
    },
    zh: {
      loading: '正在加载… {done} / {total} MB',
      starting: '正在启动…',
      webgl2: 'Plumewing 需要 WebGL 2，但这个浏览器不支持（或已关闭）。\n请使用最新版的 Chrome、Firefox、Edge 或 Safari，并确认已开启硬件加速。',
      data: '无法下载游戏数据。\n请检查网络连接后刷新页面。',
      dataCheck: '游戏数据已损坏或不完整。\n请刷新页面重新下载。',
      program: '游戏无法在这个浏览器中启动。\n请刷新页面，或换用最新版的浏览器。',
      waiting: '游戏已在另一个标签页或窗口中运行。\n请在那里继续游戏，或关闭它：关闭后游戏会在这里开始。',
      lost: '画面暂时丢失，浏览器允许后会立即恢复；游戏仍在继续。',
      saveFailed: '刚才无法在这个浏览器中保存进度；下次保存时会再试一次。',
      fullscreen: '全屏',
    },
    fr: {
      loading: 'Chargement… {done} sur {total} Mo',
      starting: 'Démarrage…',
      webgl2: 'Plumewing a besoin de WebGL 2, que ce navigateur n\'offre pas (ou a désactivé).\nEssayez un Chrome, Firefox, Edge ou Safari à jour, avec l\'accélération matérielle activée.',
      data: 'Les données du jeu n\'ont pas pu être téléchargées.\nVérifiez la connexion et rechargez la page.',
      dataCheck: 'Les données du jeu sont arrivées abîmées ou incomplètes.\nRechargez la page pour les télécharger à nouveau.',
      program: 'Le jeu n\'a pas pu démarrer dans ce navigateur.\nRechargez la page ou essayez un navigateur à jour.',
      waiting: 'Plumewing tourne déjà dans un autre onglet ou une autre fenêtre.\nJouez là-bas, ou fermez-le : le jeu démarre ici dès qu\'il est fermé.',
      lost: 'L\'image a été perdue. Elle revient dès que le navigateur le permet ; le jeu continue.',
      saveFailed: 'La progression n\'a pas pu être enregistrée dans ce navigateur ; le jeu réessaie au prochain enregistrement.',
      fullscreen: 'Plein écran',
    },
    ru: {
      loading: 'Загрузка… {done} из {total} МБ',
      starting: 'Запуск…',
      webgl2: 'Для Plumewing нужен WebGL 2, а этот браузер его не поддерживает (или он выключен).\nПопробуйте свежий Chrome, Firefox, Edge или Safari и проверьте, что аппаратное ускорение включено.',
      data: 'Не удалось загрузить данные игры.\nПроверьте подключение и обновите страницу.',
      dataCheck: 'Данные игры пришли повреждёнными или не полностью.\nОбновите страницу, чтобы загрузить их снова.',
      program: 'Игра не смогла запуститься в этом браузере.\nОбновите страницу или попробуйте свежий браузер.',
      waiting: 'Plumewing уже запущена в другой вкладке или окне.\nИграйте там или закройте её: игра начнётся здесь, как только та закроется.',
      lost: 'Изображение потеряно. Оно вернётся, как только браузер позволит; игра продолжается.',
      saveFailed: 'Сейчас не удалось сохранить прогресс в этом браузере; игра попробует снова при следующем сохранении.',
      fullscreen: 'Во весь экран',
    },
    ja: {
      loading: '読み込み中… {done} / {total} MB',
      starting: '起動中…',
      webgl2: 'Plumewing には WebGL 2 が必要ですが、このブラウザでは使えません（または無効になっています）。\n最新の Chrome、Firefox、Edge、Safari で、ハードウェアアクセラレーションを有効にしてお試しください。',
      data: 'ゲームのデータをダウンロードできませんでした。\n接続を確認して、ページを再読み込みしてください。',
      dataCheck: 'ゲームのデータが壊れているか、途中までしか届きませんでした。\nページを再読み込みして、もう一度ダウンロードしてください。',
      program: 'このブラウザではゲームを起動できませんでした。\nページを再読み込みするか、最新のブラウザでお試しください。',
      waiting: 'Plumewing は別のタブかウィンドウですでに動いています。\nそちらで遊ぶか、閉じてください。閉じるとすぐにここで始まります。',
      lost: '画面が失われました。ブラウザが許せばすぐに戻ります。ゲームは続いています。',
      saveFailed: 'このブラウザでは今、進行状況を保存できませんでした。次の保存でもう一度試します。',
      fullscreen: '全画面',
    },
    ko: {
      loading: '불러오는 중… {done} / {total} MB',
      starting: '시작하는 중…',
      webgl2: 'Plumewing에는 WebGL 2가 필요하지만 이 브라우저는 지원하지 않습니다(또는 꺼져 있습니다).\n최신 Chrome, Firefox, Edge, Safari에서 하드웨어 가속을 켜고 시도해 보세요.',
      data: '게임 데이터를 내려받지 못했습니다.\n연결을 확인하고 페이지를 새로 고치세요.',
      dataCheck: '게임 데이터가 손상되었거나 일부만 도착했습니다.\n페이지를 새로 고쳐 다시 내려받으세요.',
      program: '이 브라우저에서 게임을 시작할 수 없습니다.\n페이지를 새로 고치거나 최신 브라우저를 사용해 보세요.',
      waiting: 'Plumewing이 이미 다른 탭이나 창에서 실행 중입니다.\n그곳에서 계속하거나 닫으세요. 닫으면 바로 여기에서 시작됩니다.',
      lost: '화면이 사라졌습니다. 브라우저가 허락하는 대로 돌아옵니다. 게임은 계속됩니다.',
      saveFailed: '지금 이 브라우저에 진행 상황을 저장하지 못했습니다. 다음 저장 때 다시 시도합니다.',
      fullscreen: '전체 화면',
    },
    es: {
      loading: 'Cargando… {done} de {total} MB',
      starting: 'Iniciando…',
      webgl2: 'Plumewing necesita WebGL 2, que este navegador no ofrece (o tiene desactivado).\nPrueba con Chrome, Firefox, Edge o Safari actualizados y comprueba que la aceleración por hardware está activada.',
      data: 'No se pudieron descargar los datos del juego.\nComprueba la conexión y vuelve a cargar la página.',
      dataCheck: 'Los datos del juego llegaron dañados o incompletos.\nVuelve a cargar la página para descargarlos de nuevo.',
      program: 'El juego no pudo iniciarse en este navegador.\nVuelve a cargar la página o prueba con un navegador actualizado.',
      waiting: 'Plumewing ya está abierto en otra pestaña o ventana.\nJuega allí o ciérrala: el juego empezará aquí en cuanto se cierre.',
      lost: 'Se perdió la imagen. Volverá en cuanto el navegador lo permita; el juego continúa.',
      saveFailed: 'Ahora no se pudo guardar el progreso en este navegador; el juego lo intentará de nuevo en el próximo guardado.',
      fullscreen: 'Pantalla completa',
    },
    pt: {
      loading: 'Carregando… {done} de {total} MB',
      starting: 'Iniciando…',
      webgl2: 'Plumewing precisa de WebGL 2, que este navegador não oferece (ou desativou).\nTente um Chrome, Firefox, Edge ou Safari atualizado e verifique se a aceleração de hardware está ativada.',
      data: 'Não foi possível baixar os dados do jogo.\nVerifique a conexão e recarregue a página.',
      dataCheck: 'Os dados do jogo chegaram danificados ou incompletos.\nRecarregue a página para baixá-los de novo.',
      program: 'O jogo não conseguiu iniciar neste navegador.\nRecarregue a página ou tente um navegador atualizado.',
      waiting: 'Plumewing já está aberto em outra aba ou janela.\nJogue lá ou feche-a: o jogo começa aqui assim que ela for fechada.',
      lost: 'A imagem se perdeu. Ela volta assim que o navegador permitir; o jogo continua.',
      saveFailed: 'Não foi possível salvar o progresso neste navegador agora; o jogo tenta de novo no próximo salvamento.',
      fullscreen: 'Tela cheia',
    },
    de: {
      loading: 'Wird geladen… {done} von {total} MB',
      starting: 'Wird gestartet…',
      webgl2: 'Plumewing braucht WebGL 2, das dieser Browser nicht bietet (oder abgeschaltet hat).\nVersuche ein aktuelles Chrome, Firefox, Edge oder Safari und prüfe, ob die Hardwarebeschleunigung eingeschaltet ist.',
      data: 'Die Daten des Spiels konnten nicht geladen werden.\nPrüfe die Verbindung und lade die Seite neu.',
      dataCheck: 'Die Daten des Spiels sind beschädigt oder unvollständig angekommen.\nLade die Seite neu, um sie noch einmal herunterzuladen.',
      program: 'Das Spiel konnte in diesem Browser nicht starten.\nLade die Seite neu oder versuche einen aktuellen Browser.',
      waiting: 'Plumewing läuft schon in einem anderen Tab oder Fenster.\nSpiel dort weiter oder schließe es: Das Spiel startet hier, sobald es geschlossen ist.',
      lost: 'Das Bild ist verloren gegangen. Es kommt zurück, sobald der Browser es erlaubt; das Spiel läuft weiter.',
      saveFailed: 'Der Fortschritt konnte in diesem Browser gerade nicht gespeichert werden; das Spiel versucht es beim nächsten Speichern erneut.',
      fullscreen: 'Vollbild',
    },
    it: {
      loading: 'Caricamento… {done} di {total} MB',
      starting: 'Avvio…',
      webgl2: 'Plumewing ha bisogno di WebGL 2, che questo browser non offre (o ha disattivato).\nProva con Chrome, Firefox, Edge o Safari aggiornati e controlla che l\'accelerazione hardware sia attiva.',
      data: 'Non è stato possibile scaricare i dati del gioco.\nControlla la connessione e ricarica la pagina.',
      dataCheck: 'I dati del gioco sono arrivati danneggiati o incompleti.\nRicarica la pagina per scaricarli di nuovo.',
      program: 'Il gioco non è riuscito ad avviarsi in questo browser.\nRicarica la pagina o prova con un browser aggiornato.',
      waiting: 'Plumewing è già aperto in un\'altra scheda o finestra.\nGioca lì oppure chiudila: il gioco parte qui appena viene chiusa.',
      lost: 'L\'immagine è andata persa. Tornerà appena il browser lo permette; il gioco continua.',
      saveFailed: 'Al momento non è stato possibile salvare i progressi in questo browser; il gioco riproverà al prossimo salvataggio.',
      fullscreen: 'Schermo intero',
    },
    id: {
      loading: 'Memuat… {done} dari {total} MB',
      starting: 'Memulai…',
      webgl2: 'Plumewing memerlukan WebGL 2, yang tidak tersedia di peramban ini (atau dimatikan).\nCoba Chrome, Firefox, Edge, atau Safari terbaru, dan pastikan akselerasi perangkat keras menyala.',
      data: 'Data permainan tidak dapat diunduh.\nPeriksa koneksi lalu muat ulang halaman.',
      dataCheck: 'Data permainan tiba dalam keadaan rusak atau tidak lengkap.\nMuat ulang halaman untuk mengunduhnya lagi.',
      program: 'Permainan tidak dapat dimulai di peramban ini.\nMuat ulang halaman, atau coba peramban terbaru.',
      waiting: 'Plumewing sudah berjalan di tab atau jendela lain.\nLanjutkan di sana atau tutup: permainan dimulai di sini begitu yang lain ditutup.',
      lost: 'Gambar hilang. Gambar kembali begitu peramban mengizinkan; permainan tetap berjalan.',
      saveFailed: 'Kemajuan tidak dapat disimpan di peramban ini sekarang; permainan mencoba lagi pada penyimpanan berikutnya.',
      fullscreen: 'Layar penuh',
    },
  };

  var query = new URLSearchParams(location.search);
  var browserLanguages = (navigator.languages && navigator.languages.length ? navigator.languages
                                                                             : [navigator.language || 'en']);
  function spoken(tag) {
    var code = String(tag || '').toLowerCase().split(/[-_]/)[0];
    if (code === 'in') code = 'id'; // the withdrawn code older systems still send
    return LANGUAGES.indexOf(code) >= 0 ? code : '';
  }
  var language = spoken(query.get('lang'));
  for (var i = 0; !language && i < browserLanguages.length; i++) language = spoken(browserLanguages[i]);
  language = language || 'en';
  var texts = TEXTS[language];
  document.documentElement.lang = language;

  // app.js, which comes first, keeps its own parts here too (the build, whether the game is away).
  var page = window.plumewing = window.plumewing || {};
  page.language = language;
  page.log = [];
  page.events = [];
  var root = document.documentElement;
  var $ = function(id) { return document.getElementById(id); };

  function setState(state, reason) {
    root.dataset.state = state;
    if (reason) root.dataset.reason = reason;
  }
  function fail(reason, text) {
    setState('failed', reason);
    $('loading').hidden = true;
    $('message-text').textContent = text;
    $('message').hidden = false;
  }
  var noticeTimer = 0;
  function notice(text, seconds) {
    $('notice').textContent = text;
    $('notice').hidden = false;
    clearTimeout(noticeTimer);
    if (seconds) noticeTimer = setTimeout(function() { $('notice').hidden = true; }, seconds * 1000);
  }
  function megabytes(bytes) {
    return (bytes / 1048576).toFixed(1);
  }
  function progress(done, total) {
    var share = total > 0 ? Math.min(1, done / total) : 0;
    $('loading-bar').style.width = (share * 100).toFixed(1) + '%';
    $('loading').setAttribute('aria-valuenow', Math.round(share * 100));
    $('loading-text').textContent = texts.loading.replace('{done}', megabytes(done)).replace('{total}', megabytes(total));
  }

  // ---- Fullscreen --------------------------------------------------------------------------------
  var button = $('fullscreen');
  button.title = texts.fullscreen;
  button.setAttribute('aria-label', texts.fullscreen);
  var canFullscreen = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  button.hidden = !canFullscreen;
  button.addEventListener('click', function() {
    var element = document.fullscreenElement || document.webkitFullscreenElement;
    if (element) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      var target = document.documentElement;
      var request = target.requestFullscreen || target.webkitRequestFullscreen;
      var asked = request.call(target);
      if (asked && asked.catch) asked.catch(function() {});
    }
    $('canvas').focus();
  });

  // ---- WebGL 2 -----------------------------------------------------------------------------------
  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // ---- The game's data ---------------------------------------------------------------------------
  // The manifest gives the data's size and SHA-256; data that comes short or different is refused.
  function fetchData() {
    return fetch('plumewing-data.json', {cache: 'no-cache'}).then(function(response) {
      if (!response.ok) throw {reason: 'data', detail: 'manifest: HTTP ' + response.status};
      return response.json();
    }).then(function(manifest) {
      progress(0, manifest.size);
      return fetch(manifest.file, {cache: 'no-cache'}).then(function(response) {
        if (!response.ok) throw {reason: 'data', detail: 'data: HTTP ' + response.status};
        var bytes = new Uint8Array(manifest.size);
        var received = 0;
        var store = function(chunk) {
          if (received + chunk.length > bytes.length) throw {reason: 'data-check', detail: 'more bytes than expected'};
          bytes.set(chunk, received);
          received += chunk.length;
          progress(received, manifest.size);
        };
        var finished;
        if (response.body && response.body.getReader) {
          var reader = response.body.getReader();
          finished = (function pump() {
            return reader.read().then(function(step) {
              if (step.done) return;
              store(step.value);
              return pump();
            });
          })();
        } else {
          finished = response.arrayBuffer().then(function(buffer) { store(new Uint8Array(buffer)); });
        }
        return finished.then(function() {
          if (received !== manifest.size) {
            throw {reason: 'data-check', detail: 'received ' + received + ' of ' + manifest.size + ' bytes'};
          }
          if (!(window.crypto && crypto.subtle)) {
            // Only secure pages (https, localhost) may hash; the size check still stands.
            console.warn('plumewing: no SubtleCrypto on this page; the data is checked by its size only');
            return bytes.buffer;
          }
          return crypto.subtle.digest('SHA-256', bytes).then(function(digest) {
            var hex = Array.prototype.map.call(new Uint8Array(digest), function(b) {
              return ('0' + b.toString(16)).slice(-2);
            }).join('');
            if (hex !== manifest.sha256) throw {reason: 'data-check', detail: 'SHA-256 ' + hex};
            return bytes.buffer;
          });
        });
      });
    });
  }

  // ---- The program -------------------------------------------------------------------------------
  function startProgram(data) {
    setState('starting');
    $('loading-text').textContent = texts.starting;
    var saveFailureShown = false;
    window.Module = {
      canvas: $('canvas'),
      arguments: [location.search, browserLanguages.join(',')],
      getPreloadedPackage: function() { return data; },
      print: function(line) {
        page.log.push(line);
        console.log(line);
      },
      printErr: function(line) {
        page.log.push(line);
        console.warn(line);
      },
      plumeEvent: function(name, detail) {
        page.events.push({name: name, detail: detail, at: performance.now()});
        if (name === 'first-frame') {
          setState('running');
          $('loading').hidden = true;
          page.firstFrameMs = performance.now();
          $('canvas').focus();
          if (page.keepForOffline) page.keepForOffline();
        } else if (name === 'ended') {
          setState('ended');
        } else if (name === 'webgl-lost') {
          notice(texts.lost);
        } else if (name === 'webgl-restored') {
          $('notice').hidden = true;
        } else if (name === 'saved') {
          if (detail === 'failed' && !saveFailureShown) {
            saveFailureShown = true;
            notice(texts.saveFailed, 6);
          } else if (detail === 'ok') {
            saveFailureShown = false;
          }
        } else if (name === 'failed') {
          fail(detail, detail === 'webgl2' ? texts.webgl2 : texts.program);
        }
      },
      onAbort: function(what) {
        fail('program', texts.program);
        console.error('plumewing: the program stopped: ' + what);
      },
    };
    var script = document.createElement('script');
    script.src = 'plumewing.js';
    script.onerror = function() { fail('program', texts.program); };
    document.body.appendChild(script);
  }

  function load() {
    setState('loading');
    fetchData().then(startProgram, function(error) {
      var reason = error && error.reason ? error.reason : 'data';
      console.error('plumewing: the game\'s data did not load: ' + (error && error.detail ? error.detail : error));
      fail(reason, reason === 'data-check' ? texts.dataCheck : texts.data);
    });
  }

  // ---- One tab on the save -----------------------------------------------------------------------
  // The save belongs to one running copy: the first tab holds the lock as long as it lives; another
  // says so and starts by itself when the first one is closed.
  function whenOwner(start) {
    if (!(navigator.locks && navigator.locks.request)) {
      console.warn('plumewing: this browser has no Web Locks; two tabs could play on one save');
      start();
      return;
    }
    var hold = function() { start(); return new Promise(function() {}); };
    navigator.locks.request('plumewing-save', {ifAvailable: true}, function(lock) {
      if (lock) return hold();
      setState('waiting');
      $('loading').hidden = true;
      $('message-text').textContent = texts.waiting;
      $('message').hidden = false;
      return navigator.locks.request('plumewing-save', function() {
        $('message').hidden = true;
        $('loading').hidden = false;
        return hold();
      });
    });
  }

  if (!hasWebGL2()) {
    fail('webgl2', texts.webgl2);
    return;
  }
  progress(0, 0);
  // app.js first puts the newest downloaded build in place, so a run never changes build midway.
  (window.plumewingStart || Promise.resolve()).then(function() { whenOwner(load); });
})();
