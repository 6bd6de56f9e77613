<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Pozisyon %1</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Point for team 1</source>
        <translation>Takım 1&apos;e sayı</translation>
    </message>
    <message>
        <source>Take back a point from team 1</source>
        <translation>Takım 1&apos;in sayısını geri al</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Takım 2&apos;nin sayısını geri al</translation>
    </message>
    <message>
        <source>Point for team 2</source>
        <translation>Takım 2&apos;ye sayı</translation>
    </message>
    <message>
        <source>First timeout of team 1</source>
        <translation>Takım 1&apos;in ilk molası</translation>
    </message>
    <message>
        <source>Second timeout of team 1</source>
        <translation>Takım 1&apos;in ikinci molası</translation>
    </message>
    <message>
        <source>First timeout of team 2</source>
        <translation>Takım 2&apos;nin ilk molası</translation>
    </message>
    <message>
        <source>Second timeout of team 2</source>
        <translation>Takım 2&apos;nin ikinci molası</translation>
    </message>
    <message>
        <source>Substitutions, liberos and sanctions</source>
        <translation>Oyuncu değişiklikleri, liberolar ve cezalar</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Saha değişimi</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Live score page</source>
        <translation>Canlı skor sayfası</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>Dizilişler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Leave this match and go back to the menu? The match will be lost.</source>
        <translation>Bu maçtan çıkıp menüye dönülsün mü? Maç kaybolacak.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Ana menü</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Scored with Rallymark</source>
        <translation>Rallymark ile tutuldu</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Maç cetveli</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>İlk servisi kim atıyor?</translation>
    </message>
    <message>
        <source>Team 1 serves first</source>
        <translation>İlk servisi Takım 1 atıyor</translation>
    </message>
    <message>
        <source>Team 2 serves first</source>
        <translation>İlk servisi Takım 2 atıyor</translation>
    </message>
    <message>
        <source>SERVE</source>
        <comment>The team that serves (volleyball service)</comment>
        <translation>SERVİS</translation>
    </message>
    <message>
        <source>T/O 1</source>
        <comment>A team&apos;s first timeout, short for time-out</comment>
        <translation>Mola 1</translation>
    </message>
    <message>
        <source>T/O 2</source>
        <comment>A team&apos;s second timeout, short for time-out</comment>
        <translation>Mola 2</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>Short for referee: opens the officials&apos; desk</comment>
        <translation>Hakem</translation>
    </message>
</context>
<context>
    <name>HalfCourt</name>
    <message>
        <source>No line-up</source>
        <translation>Diziliş yok</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GEÇMİŞ</translation>
    </message>
    <message>
        <source>No match kept yet.</source>
        <translation>Henüz kayıtlı maç yok.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Delete match?</source>
        <translation>Maç silinsin mi?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
</context>
<context>
    <name>LanguagePanel</name>
    <message>
        <source>LANGUAGE</source>
        <translation>DİL</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>LiberoMark</name>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
</context>
<context>
    <name>LineupSlot</name>
    <message>
        <source>New player</source>
        <translation>Yeni oyuncu</translation>
    </message>
</context>
<context>
    <name>LinkRow</name>
    <message>
        <source>Rate us</source>
        <translation>Bizi puanla</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Diğer uygulamalar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>Live score</source>
        <translation>Canlı skor</translation>
    </message>
    <message>
        <source>Scan the code to follow the match.</source>
        <translation>Maçı izlemek için kodu tarayın.</translation>
    </message>
    <message>
        <source>Board broker</source>
        <translation>Pano aracısı</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Saha</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Kullanıcı (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Yayınla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Canlıyı durdur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Publish over TLS</source>
        <translation>TLS üzerinden yayınla</translation>
    </message>
    <message>
        <source>Tournament board…</source>
        <translation>Turnuva panosu…</translation>
    </message>
    <message>
        <source>Tournament board settings</source>
        <translation>Turnuva panosu ayarları</translation>
    </message>
    <message>
        <source>Tournament board</source>
        <translation>Turnuva panosu</translation>
    </message>
    <message>
        <source>The broker the boards read this court from.</source>
        <translation>Panoların bu sahayı okuduğu aracı.</translation>
    </message>
    <message>
        <source>Live page</source>
        <translation>Canlı sayfa</translation>
    </message>
    <message>
        <source>Back to the live page&apos;s code</source>
        <translation>Canlı sayfanın koduna dön</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>MATCH SET-UP</source>
        <translation>MAÇ AYARLARI</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TAKIM 1</translation>
    </message>
    <message>
        <source>Name of team 1</source>
        <translation>Takım 1&apos;in adı</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TAKIM 2</translation>
    </message>
    <message>
        <source>Name of team 2</source>
        <translation>Takım 2&apos;nin adı</translation>
    </message>
    <message>
        <source>SETS IN THE MATCH</source>
        <translation>MAÇTAKİ SETLER</translation>
    </message>
    <message>
        <source>1 SET</source>
        <translation>1 SET</translation>
    </message>
    <message>
        <source>3 SETS</source>
        <translation>3 SET</translation>
    </message>
    <message>
        <source>5 SETS</source>
        <translation>5 SET</translation>
    </message>
    <message>
        <source>POINTS PER SET</source>
        <translation>SET BAŞINA SAYI</translation>
    </message>
    <message>
        <source>15 POINTS</source>
        <translation>15 SAYI</translation>
    </message>
    <message>
        <source>25 POINTS</source>
        <translation>25 SAYI</translation>
    </message>
    <message>
        <source>A deciding set of a 3- or 5-set match
can be played to 15.</source>
        <translation>3 veya 5 setlik maçın karar seti
15 sayıya oynanabilir.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>HAZIR</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>WHO WON THE TOSS?</source>
        <translation>KURAYI KİM KAZANDI?</translation>
    </message>
    <message>
        <source>Tap the team that won the toss.</source>
        <translation>Kurayı kazanan takıma dokunun.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERVİS</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>KARŞILAMA</translation>
    </message>
    <message>
        <source>COURT SIDE</source>
        <translation>SAHA TARAFI</translation>
    </message>
    <message>
        <source>STARTING LINE-UPS</source>
        <translation>BAŞLANGIÇ DİZİLİŞLERİ</translation>
    </message>
    <message>
        <source>Enter the six starting players of each team now?</source>
        <translation>Her takımın altı başlangıç oyuncusu şimdi girilsin mi?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Start over forgets the names and every pick.</source>
        <translation>Baştan başlamak adları ve tüm seçimleri siler.</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>BAŞTAN BAŞLA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TAMAM</translation>
    </message>
    <message>
        <source>Quit Rallymark?</source>
        <translation>Rallymark&apos;tan çıkılsın mı?</translation>
    </message>
    <message>
        <source>The match set-up is not kept.</source>
        <translation>Maç ayarları saklanmaz.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Rallymark cannot reach the network. Check the connection.</source>
        <translation>Rallymark ağa ulaşamıyor. Bağlantıyı kontrol edin.</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <translation>Yeni maç başlatılsın mı?</translation>
    </message>
    <message>
        <source>The unfinished match is kept in the history as abandoned.</source>
        <translation>Bitmemiş maç geçmişte yarıda kalmış olarak saklanır.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
</context>
<context>
    <name>MemberRow</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>MemoryCopy</name>
    <message>
        <source>Memory only; copy in Documents</source>
        <translation>Yalnız bellekte; kopya Belgeler&apos;de</translation>
    </message>
    <message>
        <source>Memory only; copy not saved</source>
        <translation>Yalnız bellekte; kopya yok</translation>
    </message>
</context>
<context>
    <name>Officiating</name>
    <message>
        <source>Officiating</source>
        <translation>Hakem masası</translation>
    </message>
    <message>
        <source>Team 1</source>
        <translation>Takım 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <translation>Takım 2</translation>
    </message>
    <message>
        <source>Player in slot 1</source>
        <translation>1. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player in slot 2</source>
        <translation>2. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player in slot 3</source>
        <translation>3. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player in slot 4</source>
        <translation>4. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player in slot 5</source>
        <translation>5. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player in slot 6</source>
        <translation>6. pozisyondaki oyuncu</translation>
    </message>
    <message>
        <source>Player entering, libero or sanctioned</source>
        <translation>Giren oyuncu, libero veya cezalı</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Ceza</translation>
    </message>
    <message>
        <source>Expulsion</source>
        <translation>İhraç</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Diskalifiye</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Antrenör</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Takım</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <comment>An exceptional substitution of an injured player</comment>
        <translation>İstisnai</translation>
    </message>
    <message>
        <source>Libero</source>
        <comment>The defensive specialist player of volleyball</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Name libero</source>
        <comment>Names a team&apos;s libero player</comment>
        <translation>Libero belirle</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>A delay sanction</comment>
        <translation>Geciktirme</translation>
    </message>
</context>
<context>
    <name>OfficiatingNotice</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PreferenceToggle</name>
    <message>
        <source>ON</source>
        <comment>A preference turned on</comment>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>A preference turned off</comment>
        <translation>KAPALI</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>PREFERENCES</source>
        <translation>TERCİHLER</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Keep the screen on while scoring</source>
        <translation>Skor tutarken ekranı açık tut</translation>
    </message>
    <message>
        <source>Technical timeouts at 8 and 16</source>
        <translation>8 ve 16&apos;da teknik molalar</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Canlı skor</translation>
    </message>
    <message>
        <source>Live score page and boards</source>
        <translation>Canlı skor sayfası ve panolar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TAMAM</translation>
    </message>
    <message>
        <source>Saved teams</source>
        <translation>Kayıtlı takımlar</translation>
    </message>
</context>
<context>
    <name>ScoresheetPage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>MAÇ CETVELİ</translation>
    </message>
</context>
<context>
    <name>SetsCaption</name>
    <message>
        <source>SETS</source>
        <translation>SETLER</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Copy text</source>
        <translation>Metni kopyala</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Resim kaydedildi</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Dosyayı kopyala</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Keep the score of every rally.
Download the app on the Play Store.</source>
        <translation>Her rallinin skorunu tutun.
Uygulamayı Play Store&apos;dan indirin.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>brought to you by</source>
        <translation>sunar</translation>
    </message>
    <message>
        <source>the Rallymark makers, courtside scorers</source>
        <translation>Rallymark yapımcıları, saha kenarındaki skorerler</translation>
    </message>
    <message>
        <source>Volleyball scoring at the side of the court</source>
        <translation>Saha kenarında voleybol skoru</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>TeamsPanel</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>TAKIMLAR</translation>
    </message>
    <message>
        <source>Add a team</source>
        <translation>Takım ekle</translation>
    </message>
    <message>
        <source>No team saved yet.</source>
        <translation>Henüz kayıtlı takım yok.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>CSV&apos;den içe aktar</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>İÇE AKTAR</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TAKIM</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Takım adı</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Player or staff: </source>
        <translation>Oyuncu veya teknik ekip: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kaptan</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Delete team?</source>
        <translation>Takım silinsin mi?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
</context>
</TS>
