<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>ポジション%1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>チーム1に得点</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>チーム1の得点を取り消す</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>チーム2の得点を取り消す</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>チーム2に得点</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>チーム1の1回目のタイムアウト</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>チーム1の2回目のタイムアウト</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>チーム2の1回目のタイムアウト</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>チーム2の2回目のタイムアウト</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>交代、リベロ、罰則</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>コートチェンジ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>ライブスコアのページ</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>ラインナップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>この試合を終了してメニューに戻りますか？試合は失われます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Rallymarkで記録</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>スコアシート</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>どちらが先にサーブしますか？</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>チーム1が先にサーブ</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>チーム2が先にサーブ</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>サーブ</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>タイム1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>タイム2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>審判</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>ラインナップなし</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>保存された試合はまだありません。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>試合を削除しますか？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>リベロ</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>新しい選手</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>評価する</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>他のアプリ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>ライブスコア</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>コードを読み取って試合をフォロー。</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>ボードのブローカー</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>コート</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>ユーザー（任意）</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>ライブ停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>TLSで配信</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>大会ボード…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>大会ボードの設定</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>大会ボード</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>ボードがこのコートを読み取るブローカー。</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>ライブページ</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>ライブページのコードに戻る</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>試合の設定</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>チーム1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>チーム1の名前</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>チーム2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>チーム2の名前</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>試合のセット数</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1セット</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3セット</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5セット</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>1セットの点数</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15点</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25点</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>3・5セット制の最終セットは15点にできます。</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>トスに勝ったのは？</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>トスに勝ったチームをタップ。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>サーブ</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>レシーブ</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>コート側</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>スターティングラインナップ</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>各チームの先発6人を今入力しますか？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>やり直すと名前と選択がすべて消えます。</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Rallymarkを終了しますか？</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>試合の設定は保存されません。</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymarkはネットワークに接続できません。接続を確認してください。</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>新しい試合を始めますか？</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>終わっていない試合は中断として履歴に残ります。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>メモリのみ。コピーはドキュメントに</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>メモリのみ。コピー未保存</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>審判</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>チーム1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>チーム2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>ポジション1の選手</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>ポジション2の選手</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>ポジション3の選手</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>ポジション4の選手</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>ポジション5の選手</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>ポジション6の選手</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>交代で入る選手、リベロまたは罰則対象</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>反則</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>退場</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>失格</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>例外交代</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>リベロ</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>リベロ登録</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>遅延</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>記録中は画面をオンのままにする</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>8点と16点でテクニカルタイムアウト</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>ライブスコア</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>ライブページとボード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>保存したチーム</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>スコアシート</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>セット</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>画像を保存しました</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>すべてのラリーを記録。
Playストアでアプリを入手。</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>提供</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>Rallymarkの制作者、コートサイドの記録員</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>コートサイドのバレーボール記録</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>チームを追加</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>保存したチームはまだありません。</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>CSVから読み込む</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>CSVで書き出す</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>チーム名</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>略称</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>選手またはスタッフ：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>背番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>キャプテン</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>リベロ</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>チームを削除しますか？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>
