<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>位置 %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>队1得分</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>撤销队1的得分</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>撤销队2的得分</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>队2得分</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>队1第一次暂停</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>队1第二次暂停</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>队2第一次暂停</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>队2第二次暂停</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>换人、自由人和判罚</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>交换场地</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>实时比分页面</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>阵容</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>离开本场比赛并返回菜单？比赛将会丢失。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>使用 Rallymark 记分</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>记分表</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>哪队先发球？</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>队1先发球</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>队2先发球</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>发球</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>暂停1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>暂停2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>裁判</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>无阵容</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>尚无保存的比赛。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>删除比赛？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>自由人</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>新球员</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>给我们评分</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>更多应用</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>实时比分</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>扫描二维码关注比赛。</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>看板代理服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>用户（可选）</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>通过 TLS 发布</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>赛事看板…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>赛事看板设置</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>赛事看板</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>看板读取本场地数据的代理服务器。</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>直播页面</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>返回直播页面的二维码</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>比赛设置</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>队1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>队1名称</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>队2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>队2名称</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>比赛局数</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1局</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3局</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5局</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>每局分数</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25分</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>3局或5局比赛的决胜局可打到15分。</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>谁赢得了挑边？</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>点击赢得挑边的队伍。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>发球</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>接发球</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>场区</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>首发阵容</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>现在输入每队的六名首发球员？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>重新开始会清除名称和所有选择。</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>退出 Rallymark？</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>比赛设置不会保留。</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>无网络连接</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark 无法连接网络。请检查连接。</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>开始新比赛？</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>未完成的比赛将作为已放弃保留在历史中。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>仅在内存中；副本在“文档”</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>仅在内存中；副本未保存</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>裁判台</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>队1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>队2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>1号位球员</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>2号位球员</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>3号位球员</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>4号位球员</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>5号位球员</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>6号位球员</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>上场球员、自由人或受罚者</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>换人</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>判罚</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>驱逐出场</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>取消资格</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>全队</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>特殊换人</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>自由人</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>指定自由人</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>延误</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>记分时保持屏幕常亮</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>8分和16分时技术暂停</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>实时比分</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>实时页面和看板</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>已保存的队伍</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>记分表</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>局分</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>图片已保存</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>记录每一个回合的比分。
在 Play 商店下载应用。</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>出品</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>Rallymark 的制作者，场边记分员</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>场边的排球记分</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>队伍</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>添加队伍</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>尚无保存的队伍。</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>从 CSV 导入</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>队伍</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>队名</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>球员或教练组：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>队长</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>自由人</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>删除队伍？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
</TS>
