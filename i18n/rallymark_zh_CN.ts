<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>代理拒绝：MQTT 版本不同</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>代理拒绝了场地的客户端 ID</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>代理拒绝：用户或密码错误</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>代理拒绝登录：未授权</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>代理拒绝：此场地已被封禁</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>代理拒绝连接</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n 条更新等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n 条更新等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n 条已丢弃</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>正在发布到记分牌。</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>无法连接代理</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>；正在重试</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>代理的证书不受信任</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>此用户不能以此场地发布</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>离线</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>请检查代理的地址和端口。</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>位置 %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>图片已保存</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF 已保存</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV 文件已保存</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON 文件已保存</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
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
    <message>
        <source>Signatures</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>暂停3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>队1第三次暂停</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>队2第三次暂停</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>已批准</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  或  %2</translation>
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
        <source>Point for team 2</source>
        <translation>队2得分</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>撤销队2的得分</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>队1的第一 / 第二次暂停</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>队2的第一 / 第二次暂停</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>确定、完成</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>这些按键</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>直播页面无法启动。</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>比赛信息</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>比赛信息</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>国家代码</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>场馆</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>小组或阶段</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>比赛编号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>组别</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>男子、女子、混合</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>成年、青年、少年</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>第一裁判</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>姓名、国家或俱乐部</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>第二裁判</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>记录员</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>助理记录员</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>司线员 %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>从历史中删除 %1 的比赛？</translation>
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
        <translation>%1号</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>%1号</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>全队</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>全队</translation>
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
        <source>Disqualification</source>
        <translation>取消资格</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>延误警告</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>延误判罚</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>判罚</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>驱逐出场</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>team</source>
        <translation>队伍</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>判罚</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>驱逐出场</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>取消资格</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>驱逐出场或取消资格</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>请选择下场的球员。</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>请输入上场的球员。</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1不在场上。</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1已在场上。</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1是自由人：请使用自由人替换。</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1本场比赛不能再上场。</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1本局不能再上场。</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1本局已经换回过。</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1只能换回替下%2。</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1只能被%2替换。</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1本局已经上过场。</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>规则15.7：%1可以合法替换%2，因此不允许特殊换人。</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>该队本局已用完%1次换人。</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>换人 %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1替换%2（特殊）。</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1替换%2。</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>请输入自由人。</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1已是自由人。</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1已上过场：自由人须在上场前指定。</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>该队未指定自由人。</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>请选择场上的球员。</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>两次自由人替换之间必须完成一个回合。</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1在场上：同一时间只能有一名自由人。</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1在前排：自由人只能替换后排球员。</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>规则19.3.1.3：%1将要发球，自由人不能发球。</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>该队目前没有可上场的自由人。</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1不是该队的自由人。</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1（自由人）必须下场：%2换回。</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1（自由人）替换%2。</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1换回替下%2（自由人）。</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1是自由人。</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>请选择或输入受罚的球员。</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>只有球员或教练可被罚出场。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>规则21.3.3：%1已被取消资格：本场不再有其他判罚。</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>规则21.3.2.3：%1已受判罚：本场第二次粗鲁行为将被驱逐出场。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>规则21.3.3：%1已被驱逐出场：本场再有不良行为将被取消资格。</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1已被取消资格（规则21.3.3）。</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1已有%2：按等级可给予%3（规则21.3）。</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>规则21.3.3：%1已被取消资格，本场不能上场：请在第一次发球前更正阵容。</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>规则15.7：%1因特殊换人下场，本场不能上场：请在第一次发球前更正阵容。</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 对方得一分并获得发球权。</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2必须被换下。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>规则15.11.1.4：该队本局已用完%1次换人。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>规则15.11.1.4：该队本局已用完%1次暂停。</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 再次不合理请求即为延误（规则15.11.3）：点击“延误”进行判罚。</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 已记录不合理请求（规则15.11.2）。</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>本场比赛没有换人。</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>本场比赛没有自由人。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>规则15.11.1.4：本场比赛没有换人。</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>每队最多指定%1名自由人。</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>每队最多%1名队员</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>球衣号码为%1到%2</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>%1号已在队中</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>每队只有一名队长</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>每队最多两名自由人</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>每队最多两名助理教练</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>每队仅限一名：%1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>球队需要名称</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>缺少姓名：%1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>主教练</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>助理教练</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>理疗师</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>队医</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>主教练</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>助理教练</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>理疗师</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>队医</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第%1行：%2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>右引号后还有文字</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>带引号的单元格未闭合</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>队长单元格只能是 yes 或空</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>自由人单元格只能是 yes 或空</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>颜色写作 #rrggbb</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>号码单元格既非球衣号码也非职务</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>标题行需包含 number 和 name 列</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文本不是 UTF-8</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>文件没有标题行</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>球队没有名称</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>文件对一支球队来说太大</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 其中没有可读内容；Rallymark 重新开始。</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 已恢复：比赛 %2 场，事件 %4 条。</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>设置文件已损坏。已保存为 %1。</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>设置文件 %1 可读但不可写。其中的比赛可从历史中打开并导出，但在恢复可写之前不会保存任何新内容。</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>未完成的比赛 %1 对 %2 无法继续：设置文件返回的数据已损坏（%3）。它以“已放弃”留在历史中。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>规则15.11.1.4：本场比赛没有暂停。</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>规则15.11.1.4：该队本局已用完暂停。</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>比赛局数</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>每局获胜分数</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>决胜局分数</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>每局封顶 (0: 无)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>决胜局封顶</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>获胜所需领先分</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>每局暂停次数</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>暂停时长 (秒)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>场上球员数</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>球队轮转</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>每局换人次数</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>每队自由人</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>技术暂停于</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>计分依据</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>技术暂停 (秒)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>决胜局技术暂停</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>每局后交换场地</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>每N分交换场地</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>决胜局: 交换于</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>决胜局: 每隔交换</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>局间休息 (秒)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>无 (0) 或大于 %1</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>%1 至 %2 的奇数</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>须为 %1、%2 或 %3</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1、%2 或 %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>最多 %1 个递增值，%2 至 %3</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是数字</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>沙滩</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>小组赛</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>双方</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>领先方</translation>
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
        <source>DONE</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>无法使用设置文件</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>设置文件已丢失</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>设置文件为只读</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> 赢得本局。</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> 赢得比赛。</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> 赢得挑边，选择发球。</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> 赢得挑边，选择接发球。</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> 赢得挑边，选择场区。</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> 对 </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1局</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>第3局为15分制。</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>第5局为15分制。</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n局，每局%1分。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n局，每局%1分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>技术暂停 %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>第%1局   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>开始 %1   结束 %2   用时 %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>阵容 %1：%2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>%2的得分%1在%3时撤销，%4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>%2第%1次暂停（%3）</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>阵容更正（%1）：%2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%2：%1（%3）</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>结果 %1 %2 %3（%4）</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>总用时 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1：得%n分，最长连续发球%2，换发球%3 %（%5次中%4次）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   %2局制，每局%3分</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>名单 %1：%2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>正在保存%1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>已保存到文档：%1</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>记分表：%1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>用Rallymark记录的比赛记分表。</translation>
    </message>
    <message>
        <source>match</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>set</source>
        <translation>局</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>team</source>
        <translation>队伍</translation>
    </message>
    <message>
        <source>what</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>队长</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>自由人</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>暂停%1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>阵容更正：%1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>得分 %1:%2（%3）已撤销</translation>
    </message>
    <message>
        <source>event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>回合</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>得分方</translation>
    </message>
    <message>
        <source>server</source>
        <translation>发球方</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>A队</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>B队</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>A队  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>B队  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>%1局制，每局%2分 · %3 · 总计 %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  首发阵容：</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>第%1局</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>开始 %1   结束 %2   用时 %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ 发球   P 判罚   ╱ 撤销</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1（%2%3）</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%2：%1（%3，%4）</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>已撤销：</translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>最长连续发球</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>换发球</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 %（%3次中%2次）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>判罚</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>（继%1之后）</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>换人：%1换%2%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>（特殊）</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>指定自由人：%1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>自由人%1替换%2</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>自由人%1下场，%2换回</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>（因轮转）</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>技术暂停</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>不合理请求：暂停</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>不合理请求：换人</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>%1分时交换场区</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>交换场区</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>记分表</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>日期 %1   时间 %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>%1局制，每局%2分   比赛 %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>编号 </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>计划 </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>开始 %1   结束 %2   时长 %3   比分 %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>技术暂停 </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>暂 </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>暂</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>判罚</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>警</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>罚</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>逐</translation>
    </message>
    <message>
        <source>D</source>
        <comment>sanctions: disqualification</comment>
        <translation>取</translation>
    </message>
    <message>
        <source>A/B</source>
        <comment>team A or B</comment>
        <translation>A/B</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>of volleyball</comment>
        <translation>局</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 第%3局 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>更多：</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>换</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>胜</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>胜方 %1   %2:%3   比赛开始 %4   结束 %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>第一裁判</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>第二裁判</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>记录员</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>助理记录员</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>司线员</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>队长 A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>队长 B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>教练 A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>教练 B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>队长 %1 在抗议下签名</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>已批准并封存，SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>第%1局：%4 的得分 %2:%3 于 %5:%6 撤销，%7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>第%1局：%2:%3 时更正阵容：%4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>第%1局：%3 %2，%4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… 另有 %1 条：见摘要</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>上场</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>下场</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>工作人员</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>自由人控制表</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>自由人</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>上/下</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>交换场区 %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>交换场区后</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>记分表</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>点按方块</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>分享你的最高分</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
在 Play 商店下载应用“Rallymark”：
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>比赛已结束：已签署批准。</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>没有人以%1的身份签名。</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>没有可签名的比赛。</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>此签名已存在。</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>此签名应在比赛之后。</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>记录员先签名，然后是第二裁判，最后是第一裁判。</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>现在无人可签名</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>请先在框内签名。</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>已签名：%1。</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>在此签名</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>抗议保留</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>A队队长</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>B队队长</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>A队教练</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>B队教练</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>A队队长（赛后）</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>B队队长（赛后）</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>记录员</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>第二裁判</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>第一裁判</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>导出队伍</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>导入队伍</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n 名队员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n 名队员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n 名职员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n 名职员</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>队员</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>球衣：%1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>自由人：%1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>删除 %1 及其名单？</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 在屏幕上显示得更浅，以便看清</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>文档文件夹中没有 CSV 文件</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>已保存 %1，队员 %2 名</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>未导入 %1：%2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>选择其他文件</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> 进行选择</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> 对 </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · 局分 %1–%2 · 第%5局 %3–%4</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>先发球</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>后发球</translation>
    </message>
</context>
</TS>
