// The spectators' pages in the viewer's language: the first of the browser's languages that the
// app speaks (as the app picks from the system's), else English. The live page, the overlay and
// the board share it; the match's own data (names, scores, the peers' payloads) is never touched.
"use strict";

const pageTexts = (() => {
  // English is the text as written; each language's words are the app's own for the same things.
  const translations = {
    de: {
      "Rallymark live": "Rallymark live", "Rallymark score": "Rallymark Spielstand", "Rallymark board": "Rallymark Anzeigetafel",
      "Connecting…": "Verbinden…", "Reconnecting…": "Neu verbinden…", "Sets": "Sätze", "SERVE": "AUFSCHLAG",
      "Set": "Satz", "Time": "Dauer", "Team {number}": "Team {number}", "{team} won the match": "{team} gewinnt das Spiel",
      "Set {set}": "Satz {set}", "Timeout {team}: {seconds}": "Auszeit {team}: {seconds}", "Timeout {team}": "Auszeit {team}",
      "Scorer offline since {time}": "Schreiber offline seit {time}", "Courts": "Felder", "Live": "Live",
      "Offline · last seen {time}": "Offline · zuletzt {time}", "Offline": "Offline",
    },
    fr: {
      "Rallymark live": "Rallymark en direct", "Rallymark score": "Score Rallymark", "Rallymark board": "Tableau Rallymark",
      "Connecting…": "Connexion…", "Reconnecting…": "Reconnexion…", "Sets": "Sets", "SERVE": "SERVICE",
      "Set": "Set", "Time": "Durée", "Team {number}": "Équipe {number}", "{team} won the match": "{team} remporte le match",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Temps mort {team} : {seconds}", "Timeout {team}": "Temps mort {team}",
      "Scorer offline since {time}": "Marqueur hors ligne depuis {time}", "Courts": "Terrains", "Live": "Direct",
      "Offline · last seen {time}": "Hors ligne · vu à {time}", "Offline": "Hors ligne",
    },
    it: {
      "Rallymark live": "Rallymark live", "Rallymark score": "Punteggio Rallymark", "Rallymark board": "Tabellone Rallymark",
      "Connecting…": "Connessione…", "Reconnecting…": "Riconnessione…", "Sets": "Set", "SERVE": "BATTUTA",
      "Set": "Set", "Time": "Durata", "Team {number}": "Squadra {number}", "{team} won the match": "{team} vince la partita",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Tempo di riposo {team}: {seconds}", "Timeout {team}": "Tempo di riposo {team}",
      "Scorer offline since {time}": "Segnapunti offline dalle {time}", "Courts": "Campi", "Live": "Live",
      "Offline · last seen {time}": "Offline · visto alle {time}", "Offline": "Offline",
    },
    es: {
      "Rallymark live": "Rallymark en vivo", "Rallymark score": "Marcador Rallymark", "Rallymark board": "Tablero Rallymark",
      "Connecting…": "Conectando…", "Reconnecting…": "Reconectando…", "Sets": "Sets", "SERVE": "SAQUE",
      "Set": "Set", "Time": "Duración", "Team {number}": "Equipo {number}", "{team} won the match": "{team} gana el partido",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Tiempo muerto {team}: {seconds}", "Timeout {team}": "Tiempo muerto {team}",
      "Scorer offline since {time}": "Anotador sin conexión desde las {time}", "Courts": "Canchas", "Live": "En vivo",
      "Offline · last seen {time}": "Sin conexión · visto a las {time}", "Offline": "Sin conexión",
    },
    pt_PT: {
      "Rallymark live": "Rallymark em direto", "Rallymark score": "Resultado Rallymark", "Rallymark board": "Quadro Rallymark",
      "Connecting…": "A ligar…", "Reconnecting…": "A restabelecer…", "Sets": "Sets", "SERVE": "SERVIÇO",
      "Set": "Set", "Time": "Duração", "Team {number}": "Equipa {number}", "{team} won the match": "{team} venceu o jogo",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Tempo {team}: {seconds}", "Timeout {team}": "Tempo {team}",
      "Scorer offline since {time}": "Marcador offline desde as {time}", "Courts": "Campos", "Live": "Direto",
      "Offline · last seen {time}": "Offline · visto às {time}", "Offline": "Offline",
    },
    pt_BR: {
      "Rallymark live": "Rallymark ao vivo", "Rallymark score": "Placar Rallymark", "Rallymark board": "Painel Rallymark",
      "Connecting…": "Conectando…", "Reconnecting…": "Reconectando…", "Sets": "Sets", "SERVE": "SAQUE",
      "Set": "Set", "Time": "Duração", "Team {number}": "Time {number}", "{team} won the match": "{team} venceu a partida",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Tempo {team}: {seconds}", "Timeout {team}": "Tempo {team}",
      "Scorer offline since {time}": "Apontador offline desde {time}", "Courts": "Quadras", "Live": "Ao vivo",
      "Offline · last seen {time}": "Offline · visto às {time}", "Offline": "Offline",
    },
    nl: {
      "Rallymark live": "Rallymark live", "Rallymark score": "Rallymark-stand", "Rallymark board": "Rallymark-scorebord",
      "Connecting…": "Verbinden…", "Reconnecting…": "Opnieuw verbinden…", "Sets": "Sets", "SERVE": "OPSLAG",
      "Set": "Set", "Time": "Duur", "Team {number}": "Team {number}", "{team} won the match": "{team} wint de wedstrijd",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Time-out {team}: {seconds}", "Timeout {team}": "Time-out {team}",
      "Scorer offline since {time}": "Teller offline sinds {time}", "Courts": "Velden", "Live": "Live",
      "Offline · last seen {time}": "Offline · laatst gezien {time}", "Offline": "Offline",
    },
    pl: {
      "Rallymark live": "Rallymark na żywo", "Rallymark score": "Wynik Rallymark", "Rallymark board": "Tablica Rallymark",
      "Connecting…": "Łączenie…", "Reconnecting…": "Ponowne łączenie…", "Sets": "Sety", "SERVE": "ZAGRYWKA",
      "Set": "Set", "Time": "Czas", "Team {number}": "Drużyna {number}", "{team} won the match": "{team} wygrywa mecz",
      "Set {set}": "Set {set}", "Timeout {team}: {seconds}": "Przerwa {team}: {seconds}", "Timeout {team}": "Przerwa {team}",
      "Scorer offline since {time}": "Sekretarz offline od {time}", "Courts": "Boiska", "Live": "Na żywo",
      "Offline · last seen {time}": "Offline · ostatnio {time}", "Offline": "Offline",
    },
    tr: {
      "Rallymark live": "Rallymark canlı", "Rallymark score": "Rallymark skor", "Rallymark board": "Rallymark skor tablosu",
      "Connecting…": "Bağlanıyor…", "Reconnecting…": "Yeniden bağlanıyor…", "Sets": "Setler", "SERVE": "SERVİS",
      "Set": "Set", "Time": "Süre", "Team {number}": "Takım {number}", "{team} won the match": "{team} maçı kazandı",
      "Set {set}": "{set}. set", "Timeout {team}: {seconds}": "Mola {team}: {seconds}", "Timeout {team}": "Mola {team}",
      "Scorer offline since {time}": "Sayı görevlisi {time} saatinden beri çevrimdışı", "Courts": "Sahalar", "Live": "Canlı",
      "Offline · last seen {time}": "Çevrimdışı · son görülme {time}", "Offline": "Çevrimdışı",
    },
    ru: {
      "Rallymark live": "Rallymark онлайн", "Rallymark score": "Счёт Rallymark", "Rallymark board": "Табло Rallymark",
      "Connecting…": "Подключение…", "Reconnecting…": "Переподключение…", "Sets": "Партии", "SERVE": "ПОДАЧА",
      "Set": "Партия", "Time": "Время", "Team {number}": "Команда {number}", "{team} won the match": "{team} выигрывает матч",
      "Set {set}": "Партия {set}", "Timeout {team}: {seconds}": "Тайм-аут {team}: {seconds}", "Timeout {team}": "Тайм-аут {team}",
      "Scorer offline since {time}": "Секретарь не в сети с {time}", "Courts": "Площадки", "Live": "Онлайн",
      "Offline · last seen {time}": "Не в сети · был в {time}", "Offline": "Не в сети",
    },
    ja: {
      "Rallymark live": "Rallymark ライブ", "Rallymark score": "Rallymark スコア", "Rallymark board": "Rallymark ボード",
      "Connecting…": "接続中…", "Reconnecting…": "再接続中…", "Sets": "セット", "SERVE": "サーブ",
      "Set": "セット", "Time": "時間", "Team {number}": "チーム{number}", "{team} won the match": "{team}が試合に勝利",
      "Set {set}": "第{set}セット", "Timeout {team}: {seconds}": "タイムアウト {team}: {seconds}", "Timeout {team}": "タイムアウト {team}",
      "Scorer offline since {time}": "記録員は{time}からオフライン", "Courts": "コート", "Live": "ライブ",
      "Offline · last seen {time}": "オフライン · 最終 {time}", "Offline": "オフライン",
    },
    zh_CN: {
      "Rallymark live": "Rallymark 直播", "Rallymark score": "Rallymark 比分", "Rallymark board": "Rallymark 看板",
      "Connecting…": "正在连接…", "Reconnecting…": "正在重新连接…", "Sets": "局分", "SERVE": "发球",
      "Set": "局", "Time": "用时", "Team {number}": "队{number}", "{team} won the match": "{team}赢得比赛",
      "Set {set}": "第{set}局", "Timeout {team}: {seconds}": "暂停 {team}：{seconds}", "Timeout {team}": "暂停 {team}",
      "Scorer offline since {time}": "记录员自{time}起离线", "Courts": "场地", "Live": "直播",
      "Offline · last seen {time}": "离线 · 最后在线 {time}", "Offline": "离线",
    },
  };

  // A browser's language tag ("de-CH", "pt", "zh-Hans-CN") as the app's code, or null.
  function codeOf(tag) {
    const [language, ...rest] = String(tag).toLowerCase().split("-");
    // A bare "pt" is Brazil's, as most speakers write it; Chinese in traditional characters is not
    // the one the app has.
    if (language === "pt") return rest.length === 0 || rest.includes("br") ? "pt_BR" : "pt_PT";
    if (language === "zh") return rest.some((part) => ["hant", "tw", "hk", "mo"].includes(part)) ? null : "zh_CN";
    if (language === "en") return "en";
    return language in translations ? language : null;
  }

  function chosenLanguage(tags) {
    for (const tag of tags) {
      const code = codeOf(tag);
      if (code) return code;
    }
    return "en";
  }

  const language = chosenLanguage(navigator.languages?.length ? navigator.languages : [navigator.language ?? "en"]);
  const table = translations[language] ?? {};

  // The text in the viewer's language, each {name} in it replaced by values[name]; what is put in
  // is never read again, so a team called "{set}" stays as typed.
  function text(english, values = {}) {
    const pattern = table[english] ?? english;
    return pattern.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
  }

  // The page's own fixed texts: every element marked data-text, and the title.
  function translatePage() {
    document.documentElement.lang = language.replace("_", "-");
    document.title = text(document.title);
    for (const element of document.querySelectorAll("[data-text]")) element.textContent = text(element.textContent);
  }

  return { language, text, translatePage };
})();
