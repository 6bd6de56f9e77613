<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>ブローカーが拒否: MQTTのバージョン違い</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>ブローカーがコートのクライアントIDを拒否</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>ブローカーが拒否: ユーザーかパスワードが違います</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>ブローカーがログインを拒否: 権限がありません</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>ブローカーが拒否: このコートは禁止されています</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>ブローカーが接続を拒否</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n 件の更新が待機中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n 件の更新が待機中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n 件破棄</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>スコアボードに送信中。</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>ブローカーに接続できません</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>。再試行中</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>ブローカーの証明書は信頼されていません</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>このユーザーはこのコートとして送信できません</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>ブローカーのアドレスとポートを確認してください。</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>ポジション%1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>画像を保存しました</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF を保存しました</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV ファイルを保存しました</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON ファイルを保存しました</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>ファイルを保存しました</translation>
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
    <message>
        <source>Signatures</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>タイム3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>チーム1の3回目のタイムアウト</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>チーム2の3回目のタイムアウト</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>承認済み</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  または  %2</translation>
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
        <source>Point for team 2</source>
        <translation>チーム2に得点</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>チーム2の得点を取り消す</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>チーム1の1回目 / 2回目のタイムアウト</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>チーム2の1回目 / 2回目のタイムアウト</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>OK、完了</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>このキー一覧</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>ライブページを開始できませんでした。</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>試合情報</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>試合情報</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>大会</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>国コード</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>組・ラウンド</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>試合番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>男子・女子・混合</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>一般・ジュニア・ユース</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>主審</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>氏名、国またはクラブ</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>副審</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>記録員</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>副記録員</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>線審 %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>%1 の試合を履歴から削除しますか？</translation>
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
    <name>RosterList</name>
    <message>
        <source>L</source>
        <comment>The mark of a libero player on a roster</comment>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>RuleSentence</name>
    <message>
        <source>number %1</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>チーム</translation>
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
        <source>Disqualification</source>
        <translation>失格</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>遅延警告</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>遅延反則</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>反則</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>退場</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>反則</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>退場</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>失格</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>退場または失格</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>退く選手を選んでください。</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>入る選手を入力してください。</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1はコートにいません。</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1はすでにコートにいます。</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1はリベロです。リベロの交代を使ってください。</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1はこの試合でもう出場できません。</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1はこのセットでもう出場できません。</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1はこのセットですでに戻りました。</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1は%2と交代でのみ戻れます。</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1は%2としか交代できません。</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1はこのセットですでに出場しました。</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>ルール15.7：%1は%2と正規に交代できるため、例外的交代はできません。</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>このチームはこのセットで%1回の交代を終えています。</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>交代 %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1が%2と交代（例外）。</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1が%2と交代。</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>リベロを入力してください。</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1はすでにリベロです。</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1は出場済みです。リベロは出場前に登録します。</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>このチームのリベロは登録されていません。</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>コート上の選手を選んでください。</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>リベロの交代の間にはラリーが1本必要です。</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1がコートにいます。リベロは同時に1人です。</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1は前衛です。リベロは後衛選手とのみ交代します。</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>ルール19.3.1.3：%1がサーブ順で、リベロはサーブできません。</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>このチームのリベロは今出場できません。</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1はこのチームのリベロではありません。</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1（リベロ）は退く必要があります。%2が戻ります。</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1（リベロ）が%2と交代。</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1が%2（リベロ）と交代で戻りました。</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1はリベロです。</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>罰を受ける選手を選ぶか入力してください。</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>退場させられるのは選手か監督だけです。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>ルール21.3.3：%1は失格です。この試合でこれ以上の罰則はありません。</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>ルール21.3.2.3：%1は反則を受けています。試合中2度目の無礼な行為は退場です。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>ルール21.3.3：%1は退場を受けています。試合中さらなる不法行為は失格です。</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1は失格です（ルール21.3.3）。</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1は%2を受けています。次は%3です（ルール21.3）。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>ルール21.3.3：%1は失格でこの試合に出場できません。最初のサーブ前にラインアップを直してください。</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>ルール15.7：%1は例外的交代で退いたためこの試合に出場できません。最初のサーブ前にラインアップを直してください。</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 相手チームに1点とサーブ権。</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2は交代が必要です。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>ルール15.11.1.4：このチームはこのセットで%1回の交代を終えています。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>ルール15.11.1.4：このチームはこのセットで%1回のタイムアウトを取っています。</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 次の不当な要求は遅延です（ルール15.11.3）。罰するには「遅延」をタップ。</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 不当な要求を記録しました（ルール15.11.2）。</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>この試合に交代はありません。</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>この試合にリベロはいません。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>ルール15.11.1.4：この試合に交代はありません。</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>リベロは1チーム%1人までです。</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>選手は1チーム%1人までです</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>背番号は%1から%2までです</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>背番号%1はすでにチームにいます</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>キャプテンは1チーム1人です</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>リベロは1チーム2人までです</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>アシスタントコーチは1チーム2人までです</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>1チーム1人まで: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>チーム名が必要です</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>名前が必要です: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>アシスタントコーチ</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>トレーナー</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>ドクター</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>アシスタントコーチ</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>トレーナー</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>ドクター</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1行目: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>引用符のセルが閉じていません</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>キャプテン欄は yes か空欄です</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>リベロ欄は yes か空欄です</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>色は #rrggbb で書きます</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>番号欄に背番号も役職もありません</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>見出し行には number と name の列が必要です</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>ファイルに見出し行がありません</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>チーム名がありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読めません</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>チームのファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 何も読み取れませんでした。Rallymark は新しく始めます。</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 救出: 試合 %2 件、イベント %4 件。</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>設定ファイルが壊れていました。%1 として保管しています。</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>設定ファイル %1 は読めますが書き込めません。その試合は履歴から開いて書き出せますが、再び書き込めるようになるまで新しい内容は保存されません。</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>未終了の試合 %1 対 %2 は再開できません: 設定ファイルが壊れた状態で返しました（%3）。履歴に中断として残ります。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>ルール15.11.1.4：この試合にタイムアウトはありません。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>ルール15.11.1.4：このチームはこのセットでタイムアウトを取っています。</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>試合のセット数</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>セット獲得の得点</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>最終セットの得点</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>セット上限 (0: なし)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>最終セット上限</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>セット獲得の点差</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>セットごとのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>タイムアウトの長さ (秒)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>コート上の選手数</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>チームがローテーション</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>セットごとの交代</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>チームのリベロ数</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>テクニカルタイムアウト</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>数える得点</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>テクニカルタイムアウト (秒)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>最終セットのテクニカル</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>セット後にコートチェンジ</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>N点ごとにコートチェンジ</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>最終セット: チェンジ点</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>最終セット: チェンジ間隔</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>セット間の休憩 (秒)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>なし (0) または %1 より大</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>%1〜%2 の奇数</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1、%2、%3 のいずれか</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>%2〜%3 の昇順で最大 %1 個</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>ビーチ</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>予選リーグ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>インドア</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>両チーム</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>リード側</translation>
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
        <source>DONE</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>保存できません：%1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>設定ファイルを使えません</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>設定ファイルがありません</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>設定ファイルは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> がセットを獲得。</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> が試合に勝利。</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> がトスに勝ち、サーブを選択。</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> がトスに勝ち、レシーブを選択。</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> がトスに勝ち、コートを選択。</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> 対 </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1セット</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>第3セットは15点制です。</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>第5セットは15点制です。</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%nセット、%1点制。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%nセット、%1点制。</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>テクニカル %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>第%1セット   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>開始 %1   終了 %2   時間 %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>ラインアップ %1：%2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>%2の得点%1を%3で取り消し、%4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>%2のタイムアウト%1（%3）</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>ラインアップ修正（%1）：%2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%2：%1（%3）</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>結果 %1 %2 %3（%4）</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>合計時間 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1：得点%n、最長連続サーブ%2、サイドアウト%3 %（%5中%4）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   %2セットマッチ、%3点制</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>登録メンバー %1：%2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1を保存中</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存できません：%1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>書類に%1として保存</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>スコアシート：%1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Rallymarkで記録した試合のスコアシートです。</translation>
    </message>
    <message>
        <source>match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>set</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>what</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>経過</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>number</source>
        <translation>背番号</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>キャプテン</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>リベロ</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>タイムアウト%1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>ラインアップ修正：%1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>得点 %1:%2（%3）を取り消し</translation>
    </message>
    <message>
        <source>event</source>
        <translation>出来事</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>ラリー</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>server</source>
        <translation>サーブ</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>チームA</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>チームB</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>チームA  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>チームB  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>%1セットマッチ、%2点制 · %3 · 合計 %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  スタートラインアップ：</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>第%1セット</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>開始 %1   終了 %2   時間 %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ サーブ   P 反則   ╱ 取り消し</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1（%2%3）</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%2：%1（%3、%4）</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>取り消し：</translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>最長連続サーブ</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>サイドアウト</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 %（%3中%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>罰則</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>（%1の後）</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>交代：%1 ← %2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>（例外）</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>リベロ登録：%1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>リベロ%1が%2と交代</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>リベロ%1が退き、%2が戻る</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>（ローテーションによる）</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>テクニカルタイムアウト</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>不当な要求：タイムアウト</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>不当な要求：交代</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>%1点でコートチェンジ</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>コートチェンジ</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>スコアシート</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>日付 %1   時刻 %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>%1セットマッチ・%2点   試合 %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>No. </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>予定 </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>開始 %1   終了 %2   時間 %3   得点 %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>テクニカルタイムアウト </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>T </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>罰則</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>D</source>
        <comment>sanctions: disqualification</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>A/B</source>
        <comment>team A or B</comment>
        <translation>A/B</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>of volleyball</comment>
        <translation>セット</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 第%3セット %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>その他: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>勝者 %1   %2:%3   試合開始 %4   終了 %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>主審</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>副審</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>記録員</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>副記録員</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>線審</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>キャプテン A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>キャプテン B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>監督 A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>監督 B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>キャプテン %1 は抗議付きで署名</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>承認・封印済み、SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>第%1セット: %4 の得点 %2:%3 を %5:%6 で取り消し、%7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>第%1セット: %2:%3 でラインアップ訂正: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>第%1セット: %3 の %2、%4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… 他 %1 件: 概要を参照</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>イン</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>アウト</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>スタッフ</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>リベロコントロールシート</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>リベロ</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>イン/アウト</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>コートチェンジ %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>コートチェンジ後</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>封印</translation>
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
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>第5</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>第%1</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>四角をタップ</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>ハイスコアを共有</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
アプリ「Rallymark」を Play ストアで入手: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>えんじ</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>試合は締め切られました：承認の署名が済んでいます。</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>%1として署名する人はいません。</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>署名する試合がありません。</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>この署名はすでにあります。</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>この署名は試合の後です。</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>記録員、副審、主審の順に署名します。</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>今は誰も署名できません</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>先に枠内に署名してください。</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>署名済み：%1。</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>ここに署名</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>抗議付き</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>署名する</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>チームAのキャプテン</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>チームBのキャプテン</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>チームAの監督</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>チームBの監督</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>チームAのキャプテン（試合後）</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>チームBのキャプテン（試合後）</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>記録員</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>副審</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>主審</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>チームを書き出す</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>チームを読み込む</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>選手 %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>選手 %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>スタッフ %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>スタッフ %n 人</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>ユニフォーム: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>リベロ: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>%1 と名簿を削除しますか？</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 は読みやすいよう画面では明るく表示されます</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存できません: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>書類フォルダに CSV がありません</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 を保存（選手 %2 人）</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 を読み込めません: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>別のファイルを選ぶ</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> が選択</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> 対 </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · セット %1–%2 · 第%5セット %3–%4</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>最初にサーブ</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>2番目にサーブ</translation>
    </message>
</context>
</TS>
