<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BoardSwitch</name>
    <message>
        <source>The broker refused: it speaks another MQTT version</source>
        <translation>Aracı reddetti: başka bir MQTT sürümü</translation>
    </message>
    <message>
        <source>The broker refused the court&apos;s client id</source>
        <translation>Aracı sahanın istemci kimliğini reddetti</translation>
    </message>
    <message>
        <source>The broker refused: wrong user or password</source>
        <translation>Aracı reddetti: kullanıcı veya parola yanlış</translation>
    </message>
    <message>
        <source>The broker refused the login: not authorised</source>
        <translation>Aracı girişi reddetti: yetki yok</translation>
    </message>
    <message>
        <source>The broker refused: this court is banned</source>
        <translation>Aracı reddetti: bu saha engellendi</translation>
    </message>
    <message>
        <source>The broker refused the connection</source>
        <translation>Aracı bağlantıyı reddetti</translation>
    </message>
    <message numerus="yes">
        <source>%n update waits</source>
        <translation>
            <numerusform>%n güncelleme bekliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updates wait</source>
        <translation>
            <numerusform>%n güncelleme bekliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n atıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing to the board.</source>
        <translation>Skor tabelasına yayınlanıyor.</translation>
    </message>
    <message>
        <source>The broker cannot be reached</source>
        <translation>Aracıya ulaşılamıyor</translation>
    </message>
    <message>
        <source>; trying again</source>
        <translation>; yeniden deneniyor</translation>
    </message>
    <message>
        <source>The broker&apos;s certificate is not trusted</source>
        <translation>Aracının sertifikasına güvenilmiyor</translation>
    </message>
    <message>
        <source>This user may not publish as this court</source>
        <translation>Bu kullanıcı bu saha adına yayınlayamaz</translation>
    </message>
    <message>
        <source>offline</source>
        <comment>the board&apos;s broker cannot be reached</comment>
        <translation>çevrimdışı</translation>
    </message>
    <message>
        <source>Check the broker&apos;s address and port.</source>
        <translation>Aracının adresini ve portunu kontrol edin.</translation>
    </message>
</context>
<context>
    <name>CourtEntry</name>
    <message>
        <source>Slot %1</source>
        <translation>Pozisyon %1</translation>
    </message>
</context>
<context>
    <name>DesktopShareSheet</name>
    <message>
        <source>Picture saved</source>
        <translation>Resim kaydedildi</translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF kaydedildi</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV dosyası kaydedildi</translation>
    </message>
    <message>
        <source>JSON file saved</source>
        <translation>JSON dosyası kaydedildi</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Dosya kaydedildi</translation>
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
    <message>
        <source>Signatures</source>
        <translation>İmzalar</translation>
    </message>
    <message>
        <source>T/O 3</source>
        <comment>A team&apos;s third timeout, short for time-out</comment>
        <translation>Mola 3</translation>
    </message>
    <message>
        <source>Third timeout of team 1</source>
        <translation>Takım 1&apos;in üçüncü molası</translation>
    </message>
    <message>
        <source>Third timeout of team 2</source>
        <translation>Takım 2&apos;in üçüncü molası</translation>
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
    <name>HistoryRows</name>
    <message>
        <source>approved</source>
        <translation>onaylandı</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>%1  or  %2</source>
        <translation>%1  veya  %2</translation>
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
        <source>Point for team 2</source>
        <translation>Takım 2&apos;ye sayı</translation>
    </message>
    <message>
        <source>Take back a point from team 2</source>
        <translation>Takım 2&apos;nin sayısını geri al</translation>
    </message>
    <message>
        <source>First / second timeout of team 1</source>
        <translation>Takım 1&apos;in birinci / ikinci molası</translation>
    </message>
    <message>
        <source>First / second timeout of team 2</source>
        <translation>Takım 2&apos;nin birinci / ikinci molası</translation>
    </message>
    <message>
        <source>OK, Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>These keys</source>
        <translation>Bu tuşlar</translation>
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
    <name>LiveSwitch</name>
    <message>
        <source>The live page could not start.</source>
        <translation>Canlı sayfa başlatılamadı.</translation>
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
    <name>MatchDetailsButton</name>
    <message>
        <source>Match details</source>
        <translation>Maç bilgileri</translation>
    </message>
</context>
<context>
    <name>MatchDetailsPanel</name>
    <message>
        <source>MATCH DETAILS</source>
        <translation>MAÇ BİLGİLERİ</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Organizasyon</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ülke kodu</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Pool or phase</source>
        <translation>Grup veya tur</translation>
    </message>
    <message>
        <source>Match number</source>
        <translation>Maç numarası</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>Men, women, mixed</source>
        <translation>Erkek, kadın, karma</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Senior, junior, youth</source>
        <translation>Büyükler, gençler, yıldızlar</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. hakem</translation>
    </message>
    <message>
        <source>Name, country or club</source>
        <translation>Ad, ülke veya kulüp</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. hakem</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Yazı hakemi</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Yardımcı yazı hakemi</translation>
    </message>
    <message>
        <source>Line judge %1</source>
        <translation>Çizgi hakemi %1</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Açıklamalar</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>İmzalar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MatchHistory</name>
    <message>
        <source>Delete the match of %1 from the history?</source>
        <translation>%1 tarihli maç geçmişten silinsin mi?</translation>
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
        <translation>%1 numara</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>%1 numara</translation>
    </message>
    <message>
        <source>the coach</source>
        <translation>antrenör</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Antrenör</translation>
    </message>
    <message>
        <source>the team</source>
        <translation>takım</translation>
    </message>
    <message>
        <source>The team</source>
        <translation>Takım</translation>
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
        <source>Disqualification</source>
        <translation>Diskalifiye</translation>
    </message>
    <message>
        <source>Delay warning</source>
        <translation>Geciktirme uyarısı</translation>
    </message>
    <message>
        <source>Delay penalty</source>
        <translation>Geciktirme cezası</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>ceza</translation>
    </message>
    <message>
        <source>expulsion</source>
        <translation>ihraç</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>antrenör</translation>
    </message>
    <message>
        <source>team</source>
        <translation>takım</translation>
    </message>
    <message>
        <source>a warning</source>
        <translation>bir uyarı</translation>
    </message>
    <message>
        <source>a penalty</source>
        <translation>bir ceza</translation>
    </message>
    <message>
        <source>an expulsion</source>
        <translation>bir ihraç</translation>
    </message>
    <message>
        <source>a disqualification</source>
        <translation>diskalifiye</translation>
    </message>
    <message>
        <source>an expulsion or a disqualification</source>
        <translation>ihraç veya diskalifiye</translation>
    </message>
    <message>
        <source>Pick the player leaving.</source>
        <translation>Çıkan oyuncuyu seçin.</translation>
    </message>
    <message>
        <source>Type the player entering.</source>
        <translation>Giren oyuncuyu yazın.</translation>
    </message>
    <message>
        <source>%1 is not on court.</source>
        <translation>%1 sahada değil.</translation>
    </message>
    <message>
        <source>%1 is already on court.</source>
        <translation>%1 zaten sahada.</translation>
    </message>
    <message>
        <source>%1 is a libero: use the libero exchange.</source>
        <translation>%1 libero: libero değişimini kullanın.</translation>
    </message>
    <message>
        <source>%1 may not play again in this match.</source>
        <translation>%1 bu maçta tekrar oynayamaz.</translation>
    </message>
    <message>
        <source>%1 may not play again in this set.</source>
        <translation>%1 bu sette tekrar oynayamaz.</translation>
    </message>
    <message>
        <source>%1 has already come back in this set.</source>
        <translation>%1 bu sette zaten geri döndü.</translation>
    </message>
    <message>
        <source>%1 may come back only in place of %2.</source>
        <translation>%1 yalnızca %2 yerine geri dönebilir.</translation>
    </message>
    <message>
        <source>%1 may be replaced only by %2.</source>
        <translation>%1 yalnızca %2 ile değiştirilebilir.</translation>
    </message>
    <message>
        <source>%1 has already played in this set.</source>
        <translation>%1 bu sette zaten oynadı.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed.</source>
        <translation>Kural 15.7: %1, %2 yerine kurallara uygun girebilir; istisnai değişiklik yapılamaz.</translation>
    </message>
    <message>
        <source>The team has made its %1 substitutions in this set.</source>
        <translation>Takım bu sette %1 oyuncu değişikliğini yaptı.</translation>
    </message>
    <message>
        <source>Subs %1/%2</source>
        <translation>Değ. %1/%2</translation>
    </message>
    <message>
        <source>%1 in for %2, exceptional.</source>
        <translation>%1, %2 yerine girdi, istisnai.</translation>
    </message>
    <message>
        <source>%1 in for %2.</source>
        <translation>%1, %2 yerine girdi.</translation>
    </message>
    <message>
        <source>Type the libero&apos;s entry.</source>
        <translation>Liberoyu yazın.</translation>
    </message>
    <message>
        <source>%1 is already a libero.</source>
        <translation>%1 zaten libero.</translation>
    </message>
    <message>
        <source>%1 has played: a libero is named before playing.</source>
        <translation>%1 oynadı: libero oynamadan önce belirlenir.</translation>
    </message>
    <message>
        <source>No libero was named for this team.</source>
        <translation>Bu takım için libero belirlenmedi.</translation>
    </message>
    <message>
        <source>Pick the player on court.</source>
        <translation>Sahadaki oyuncuyu seçin.</translation>
    </message>
    <message>
        <source>A rally must be completed between two libero exchanges.</source>
        <translation>İki libero değişimi arasında bir ralli tamamlanmalı.</translation>
    </message>
    <message>
        <source>%1 is on court: one libero plays at a time.</source>
        <translation>%1 sahada: aynı anda tek libero oynar.</translation>
    </message>
    <message>
        <source>%1 is in the front row: a libero replaces only a back-row player.</source>
        <translation>%1 ön hatta: libero yalnızca arka hat oyuncusunun yerine girer.</translation>
    </message>
    <message>
        <source>Rule 19.3.1.3: %1 is to serve, and a libero may not serve.</source>
        <translation>Kural 19.3.1.3: servis sırası %1 oyuncusunda ve libero servis atamaz.</translation>
    </message>
    <message>
        <source>No libero of this team may play now.</source>
        <translation>Bu takımın hiçbir liberosu şu an oynayamaz.</translation>
    </message>
    <message>
        <source>%1 is not a libero of this team.</source>
        <translation>%1 bu takımın liberosu değil.</translation>
    </message>
    <message>
        <source>%1 (libero) must leave: %2 comes back.</source>
        <translation>%1 (libero) çıkmalı: %2 geri giriyor.</translation>
    </message>
    <message>
        <source>%1 (libero) in for %2.</source>
        <translation>%1 (libero), %2 yerine girdi.</translation>
    </message>
    <message>
        <source>%1 back for %2 (libero).</source>
        <translation>%1, %2 (libero) yerine geri girdi.</translation>
    </message>
    <message>
        <source>%1 is a libero.</source>
        <translation>%1 libero.</translation>
    </message>
    <message>
        <source>Pick or type the player sanctioned.</source>
        <translation>Cezalandırılan oyuncuyu seçin veya yazın.</translation>
    </message>
    <message>
        <source>Only a player or a coach can be sent off.</source>
        <translation>Yalnızca bir oyuncu veya antrenör ihraç edilebilir.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified: no further sanction in this match.</source>
        <translation>Kural 21.3.3: %1 diskalifiye edildi: bu maçta başka yaptırım yok.</translation>
    </message>
    <message>
        <source>Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion.</source>
        <translation>Kural 21.3.2.3: %1 ceza aldı: maçta ikinci kaba davranış ihraçtır.</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification.</source>
        <translation>Kural 21.3.3: %1 ihraç edildi: maçta yeni bir kötü davranış diskalifiyedir.</translation>
    </message>
    <message>
        <source>%1 is disqualified (Rule 21.3.3).</source>
        <translation>%1 diskalifiye edildi (kural 21.3.3).</translation>
    </message>
    <message>
        <source>%1 has %2: the scale allows %3 (Rule 21.3).</source>
        <translation>%1: %2; ölçek %3 izin verir (kural 21.3).</translation>
    </message>
    <message>
        <source>Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Kural 21.3.3: %1 diskalifiye edildi ve bu maçta oynayamaz: ilk servisten önce dizilişi düzeltin.</translation>
    </message>
    <message>
        <source>Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve.</source>
        <translation>Kural 15.7: %1 istisnai değişiklikle çıktı ve bu maçta oynayamaz: ilk servisten önce dizilişi düzeltin.</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 A point and the serve to the other team.</source>
        <translation>%1 Diğer takıma bir sayı ve servis.</translation>
    </message>
    <message>
        <source>%1 %2 must be substituted.</source>
        <translation>%1 %2 değiştirilmeli.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has made its %1 substitutions in this set.</source>
        <translation>Kural 15.11.1.4: takım bu sette %1 oyuncu değişikliğini yaptı.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its %1 timeouts in this set.</source>
        <translation>Kural 15.11.1.4: takım bu sette %1 molasını kullandı.</translation>
    </message>
    <message>
        <source>%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it.</source>
        <translation>%1 Yeni bir usulsüz talep geciktirmedir (kural 15.11.3): cezalandırmak için Geciktirme&apos;ye dokunun.</translation>
    </message>
    <message>
        <source>%1 Improper request recorded (Rule 15.11.2).</source>
        <translation>%1 Usulsüz talep kaydedildi (kural 15.11.2).</translation>
    </message>
    <message>
        <source>This match has no substitutions.</source>
        <translation>Bu maçta oyuncu değişikliği yok.</translation>
    </message>
    <message>
        <source>This match has no libero.</source>
        <translation>Bu maçta libero yok.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no substitutions.</source>
        <translation>Kural 15.11.1.4: bu maçta oyuncu değişikliği yok.</translation>
    </message>
    <message>
        <source>A team names at most %1 liberos.</source>
        <translation>Takım başına libero: en fazla %1.</translation>
    </message>
    <message>
        <source>A team has at most %1 players</source>
        <translation>Takım başına oyuncu: en fazla %1</translation>
    </message>
    <message>
        <source>A shirt number is from %1 to %2</source>
        <translation>Forma numarası %1 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>Number %1 is already in the team</source>
        <translation>%1 numara zaten takımda</translation>
    </message>
    <message>
        <source>A team has one captain</source>
        <translation>Bir takımın bir kaptanı olur</translation>
    </message>
    <message>
        <source>A team has at most two liberos</source>
        <translation>Bir takımda en fazla iki libero olur</translation>
    </message>
    <message>
        <source>A team has at most two assistant coaches</source>
        <translation>Bir takımda en fazla iki yardımcı antrenör olur</translation>
    </message>
    <message>
        <source>A team has one %1</source>
        <translation>Takımda yalnızca bir: %1</translation>
    </message>
    <message>
        <source>A team needs a name</source>
        <translation>Takımın bir adı olmalı</translation>
    </message>
    <message>
        <source>A %1 needs a name</source>
        <translation>Ad eksik: %1</translation>
    </message>
    <message>
        <source>head coach</source>
        <translation>baş antrenör</translation>
    </message>
    <message>
        <source>assistant coach</source>
        <translation>yardımcı antrenör</translation>
    </message>
    <message>
        <source>therapist</source>
        <translation>fizyoterapist</translation>
    </message>
    <message>
        <source>doctor</source>
        <translation>doktor</translation>
    </message>
    <message>
        <source>Head coach</source>
        <translation>Baş antrenör</translation>
    </message>
    <message>
        <source>Assistant coach</source>
        <translation>Yardımcı antrenör</translation>
    </message>
    <message>
        <source>Therapist</source>
        <translation>Fizyoterapist</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Doktor</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>kapanış tırnağından sonra metin var</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>tırnaklı bir hücre kapanmamış</translation>
    </message>
    <message>
        <source>the captain cell holds yes or nothing</source>
        <translation>kaptan hücresi yes içerir ya da boştur</translation>
    </message>
    <message>
        <source>the libero cell holds yes or nothing</source>
        <translation>libero hücresi yes içerir ya da boştur</translation>
    </message>
    <message>
        <source>a colour is written #rrggbb</source>
        <translation>renk #rrggbb biçiminde yazılır</translation>
    </message>
    <message>
        <source>the number cell holds neither a shirt number nor a staff role</source>
        <translation>numara hücresinde ne forma numarası ne görev var</translation>
    </message>
    <message>
        <source>the header row names the columns number and name</source>
        <translation>başlık satırı number ve name sütunlarını adlandırır</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>metin UTF-8 değil</translation>
    </message>
    <message>
        <source>the file has no header row</source>
        <translation>dosyada başlık satırı yok</translation>
    </message>
    <message>
        <source>the team has no name</source>
        <translation>takımın adı yok</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>the file is too big for a team</source>
        <translation>dosya bir takım için çok büyük</translation>
    </message>
    <message>
        <source>%1 Nothing in it could be read; Rallymark starts afresh.</source>
        <translation>%1 İçinden hiçbir şey okunamadı; Rallymark baştan başlıyor.</translation>
    </message>
    <message>
        <source>%1 Saved from it: %2 %3 with %4 %5.</source>
        <translation>%1 Kurtarılan: maç: %2, olay: %4.</translation>
    </message>
    <message>
        <source>The settings file was damaged. It is kept as %1.</source>
        <translation>Ayarlar dosyası bozuktu. %1 olarak saklanıyor.</translation>
    </message>
    <message>
        <source>The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again.</source>
        <translation>Ayarlar dosyası %1 okunabiliyor ama yazılamıyor. Maçları geçmişten açılıp dışa aktarılabilir, ancak yeniden yazılabilir olana kadar yeni bir şey kaydedilmez.</translation>
    </message>
    <message>
        <source>The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned.</source>
        <translation>Bitmemiş %1 - %2 maçı sürdürülemiyor: ayarlar dosyası onu bozuk verdi (%3). Geçmişte yarıda kalmış olarak duruyor.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: this match has no timeouts.</source>
        <translation>Kural 15.11.1.4: bu maçta mola yok.</translation>
    </message>
    <message>
        <source>Rule 15.11.1.4: the team has taken its timeout in this set.</source>
        <translation>Kural 15.11.1.4: takım bu sette molasını kullandı.</translation>
    </message>
</context>
<context>
    <name>RulesChoice</name>
    <message>
        <source>Sets in the match</source>
        <translation>Maçtaki set sayısı</translation>
    </message>
    <message>
        <source>Points to win a set</source>
        <translation>Seti kazanma sayısı</translation>
    </message>
    <message>
        <source>Points in the deciding set</source>
        <translation>Karar setinin sayısı</translation>
    </message>
    <message>
        <source>Cap of a set (0: none)</source>
        <translation>Set sınırı (0: yok)</translation>
    </message>
    <message>
        <source>Cap of the deciding set</source>
        <translation>Karar seti sınırı</translation>
    </message>
    <message>
        <source>Lead to win a set</source>
        <translation>Seti kazanma farkı</translation>
    </message>
    <message>
        <source>Timeouts per set</source>
        <translation>Set başına mola</translation>
    </message>
    <message>
        <source>Timeout length (s)</source>
        <translation>Mola süresi (sn)</translation>
    </message>
    <message>
        <source>Players on court</source>
        <translation>Sahadaki oyuncu</translation>
    </message>
    <message>
        <source>The team rotates</source>
        <translation>Takım rotasyon yapar</translation>
    </message>
    <message>
        <source>Substitutions per set</source>
        <translation>Set başına oyuncu değişikliği</translation>
    </message>
    <message>
        <source>Liberos per team</source>
        <translation>Takım başına libero</translation>
    </message>
    <message>
        <source>Technical timeouts at</source>
        <translation>Teknik molalar</translation>
    </message>
    <message>
        <source>Counted on the points of</source>
        <translation>Sayılan puan</translation>
    </message>
    <message>
        <source>Technical timeout (s)</source>
        <translation>Teknik mola (sn)</translation>
    </message>
    <message>
        <source>Technical in the deciding set</source>
        <translation>Karar setinde teknik mola</translation>
    </message>
    <message>
        <source>Change ends after a set</source>
        <translation>Setten sonra taraf değişimi</translation>
    </message>
    <message>
        <source>Change ends every N points</source>
        <translation>Her N sayıda taraf değişimi</translation>
    </message>
    <message>
        <source>Deciding set: change at</source>
        <translation>Karar seti: değişim</translation>
    </message>
    <message>
        <source>Deciding set: change every</source>
        <translation>Karar seti: her N sayıda</translation>
    </message>
    <message>
        <source>Interval between sets (s)</source>
        <translation>Setler arası ara (sn)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message>
        <source>none (0) or more than %1</source>
        <translation>yok (0) ya da %1 üstü</translation>
    </message>
    <message>
        <source>an odd count of %1 to %2</source>
        <translation>%1 ile %2 arası tek sayı</translation>
    </message>
    <message>
        <source>%1, %2 or %3 to play</source>
        <translation>%1, %2 ya da %3 oynanır</translation>
    </message>
    <message>
        <source>%1, %2 or %3</source>
        <translation>%1, %2 ya da %3</translation>
    </message>
    <message>
        <source>up to %1 rising marks of %2 to %3</source>
        <translation>%2 ile %3 arası en çok %1 artan değer</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>sayı değil</translation>
    </message>
</context>
<context>
    <name>RulesControl</name>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Beach</source>
        <translation>Plaj</translation>
    </message>
    <message>
        <source>Pool play</source>
        <translation>Turnuva</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>KURALLAR</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Both teams</source>
        <translation>İki takım</translation>
    </message>
    <message>
        <source>The leader</source>
        <translation>Önde olan</translation>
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
        <source>DONE</source>
        <translation>TAMAM</translation>
    </message>
</context>
<context>
    <name>SavingNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Kaydedilmedi: %1</translation>
    </message>
</context>
<context>
    <name>SavingProblem</name>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>ayar dosyası kullanılamıyor</translation>
    </message>
    <message>
        <source>the settings file is gone</source>
        <translation>ayar dosyası yok</translation>
    </message>
    <message>
        <source>the settings file is read-only</source>
        <translation>ayar dosyası salt okunur</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source> team has own the set.</source>
        <comment>after a team&apos;s name</comment>
        <translation> seti kazandı.</translation>
    </message>
    <message>
        <source> team has own the match.</source>
        <comment>after a team&apos;s name</comment>
        <translation> maçı kazandı.</translation>
    </message>
    <message>
        <source> had own the toss and selected to serve.</source>
        <comment>after a team&apos;s name</comment>
        <translation> kurayı kazandı ve servisi seçti.</translation>
    </message>
    <message>
        <source> had own the toss and selected to receive.</source>
        <comment>after a team&apos;s name</comment>
        <translation> kurayı kazandı ve karşılamayı seçti.</translation>
    </message>
    <message>
        <source> had own the toss and selected the court.</source>
        <comment>after a team&apos;s name</comment>
        <translation> kurayı kazandı ve sahayı seçti.</translation>
    </message>
    <message>
        <source> v/s </source>
        <comment>between the two teams&apos; names</comment>
        <translation> - </translation>
    </message>
    <message>
        <source>%1 Set.</source>
        <comment>the set in play: 1st Set.</comment>
        <translation>%1 set.</translation>
    </message>
    <message>
        <source>3rd Set will be of 15 points.</source>
        <translation>3. set 15 sayı olacak.</translation>
    </message>
    <message>
        <source>5th Set will be of 15 points.</source>
        <translation>5. set 15 sayı olacak.</translation>
    </message>
    <message numerus="yes">
        <source>%n Set of %1 points.</source>
        <translation>
            <numerusform>%n set, %1 sayı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sets of %1 points.</source>
        <translation>
            <numerusform>%n set, %1 sayı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical timeout %1</source>
        <translation>Teknik mola %1</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Set %1   %2</source>
        <translation>Set %1   %2</translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3</source>
        <translation>Başlangıç %1   Bitiş %2   Süre %3</translation>
    </message>
    <message>
        <source>Line-up %1: %2</source>
        <translation>Diziliş %1: %2</translation>
    </message>
    <message>
        <source>Point %1 of %2 taken back at %3, %4</source>
        <translation>%2 takımının %1 sayısı %3 iken geri alındı, %4</translation>
    </message>
    <message>
        <source>Timeout %1 of %2 at %3</source>
        <translation>%2 takımının %1. molası, %3</translation>
    </message>
    <message>
        <source>Line-ups corrected at %1: %2 / %3</source>
        <translation>Dizilişler %1 iken düzeltildi: %2 / %3</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <translation>%2: %1, %3</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Maç</translation>
    </message>
    <message>
        <source>Result %1 %2 %3 (%4)</source>
        <translation>Sonuç %1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Total duration %1</source>
        <translation>Toplam süre %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)</source>
        <translation>
            <numerusform>%1: %n sayı kazandı, en uzun servis serisi %2, side-out %3 % (%5 içinde %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1   Best of %2 sets to %3 points</source>
        <translation>%1   %2 setlik maç, setler %3 sayı</translation>
    </message>
    <message>
        <source>Roster %1: %2</source>
        <translation>Kadro %1: %2</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 kaydediliyor</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Saved in Documents as %1</source>
        <translation>Belgeler&apos;e %1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Scoresheet: %1 – %2</source>
        <translation>Maç cetveli: %1 – %2</translation>
    </message>
    <message>
        <source>The scoresheet of the match, kept with Rallymark.</source>
        <translation>Rallymark ile tutulan maç cetveli.</translation>
    </message>
    <message>
        <source>match</source>
        <translation>maç</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>decision</source>
        <translation>karar</translation>
    </message>
    <message>
        <source>team</source>
        <translation>takım</translation>
    </message>
    <message>
        <source>what</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zaman</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numara</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>captain</source>
        <translation>kaptan</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>Timeout %1</source>
        <translation>Mola %1</translation>
    </message>
    <message>
        <source>Line-ups corrected: %1 / %2</source>
        <translation>Dizilişler düzeltildi: %1 / %2</translation>
    </message>
    <message>
        <source>Point %1:%2 (scored %3) taken back</source>
        <translation>%1:%2 sayısı (%3) geri alındı</translation>
    </message>
    <message>
        <source>event</source>
        <translation>olay</translation>
    </message>
    <message>
        <source>rally</source>
        <translation>ralli</translation>
    </message>
    <message>
        <source>scorer</source>
        <translation>sayı alan</translation>
    </message>
    <message>
        <source>server</source>
        <translation>servis</translation>
    </message>
    <message>
        <source>Team A</source>
        <translation>Takım A</translation>
    </message>
    <message>
        <source>Team B</source>
        <translation>Takım B</translation>
    </message>
    <message>
        <source>Team A  </source>
        <translation>Takım A  </translation>
    </message>
    <message>
        <source>Team B  </source>
        <translation>Takım B  </translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points · %3 · total %4</source>
        <translation>%1 setlik maç, setler %2 sayı · %3 · toplam %4</translation>
    </message>
    <message>
        <source>  Starting line-up: </source>
        <translation>  Başlangıç dizilişi: </translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>%1. set</translation>
    </message>
    <message>
        <source>start %1   end %2   duration %3</source>
        <translation>başlangıç %1   bitiş %2   süre %3</translation>
    </message>
    <message>
        <source>■ served   P penalty   ╱ taken back</source>
        <translation>■ servis   P ceza   ╱ geri alındı</translation>
    </message>
    <message>
        <source>%1 (%2at %3)</source>
        <translation>%1 (%2%3)</translation>
    </message>
    <message>
        <source>%1 of %2 at %3, %4</source>
        <translation>%2: %1, %3, %4</translation>
    </message>
    <message>
        <source>Taken back: </source>
        <translation>Geri alınanlar: </translation>
    </message>
    <message>
        <source>Points won</source>
        <translation>Kazanılan sayılar</translation>
    </message>
    <message>
        <source>Longest serve run</source>
        <translation>En uzun servis serisi</translation>
    </message>
    <message>
        <source>Side-out</source>
        <translation>Side-out</translation>
    </message>
    <message>
        <source>%1 % (%2 of %3)</source>
        <translation>%1 % (%3 içinde %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sanction</source>
        <translation>Yaptırım</translation>
    </message>
    <message>
        <source>, after %1</source>
        <translation>, %1 sonrası</translation>
    </message>
    <message>
        <source>Substitution: %1 for %2%3</source>
        <translation>Değişiklik: %2 yerine %1%3</translation>
    </message>
    <message>
        <source>, exceptional</source>
        <translation>, istisnai</translation>
    </message>
    <message>
        <source>Libero named: %1</source>
        <translation>Belirlenen libero: %1</translation>
    </message>
    <message>
        <source>Libero %1 in for %2</source>
        <translation>Libero %1, %2 yerine girdi</translation>
    </message>
    <message>
        <source>Libero %1 out, %2 back</source>
        <translation>Libero %1 çıktı, %2 geri girdi</translation>
    </message>
    <message>
        <source>, forced by the rotation</source>
        <translation>, rotasyon nedeniyle</translation>
    </message>
    <message>
        <source>Technical timeout</source>
        <translation>Teknik mola</translation>
    </message>
    <message>
        <source>Improper request: timeout</source>
        <translation>Usulsüz talep: mola</translation>
    </message>
    <message>
        <source>Improper request: substitution</source>
        <translation>Usulsüz talep: oyuncu değişikliği</translation>
    </message>
    <message>
        <source>Change of ends at %1</source>
        <translation>%1 sayıda saha değişimi</translation>
    </message>
    <message>
        <source>Change of ends</source>
        <translation>Saha değişimi</translation>
    </message>
    <message>
        <source>SCORESHEET</source>
        <translation>MAÇ CETVELİ</translation>
    </message>
    <message>
        <source>Date %1   Time %2</source>
        <translation>Tarih %1   Saat %2</translation>
    </message>
    <message>
        <source>Best of %1 sets to %2 points   Match %3</source>
        <translation>%1 set üzerinden, %2 sayı   Maç %3</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>No. </translation>
    </message>
    <message>
        <source>Scheduled </source>
        <translation>Planlanan </translation>
    </message>
    <message>
        <source>Start %1   End %2   Duration %3   Score %4:%5</source>
        <translation>Başlangıç %1   Bitiş %2   Süre %3   Skor %4:%5</translation>
    </message>
    <message>
        <source>Technical timeouts </source>
        <translation>Teknik molalar </translation>
    </message>
    <message>
        <source>T </source>
        <comment>timeouts</comment>
        <translation>M </translation>
    </message>
    <message>
        <source>T</source>
        <comment>timeouts</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>P</source>
        <comment>penalty point</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>CEZALAR</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sanctions: warning</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>P</source>
        <comment>sanctions: penalty</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>E</source>
        <comment>sanctions: expulsion</comment>
        <translation>İ</translation>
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
        <translation>Set</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>%1 %2 set %3 %4</source>
        <translation>%1 %2 set %3 %4</translation>
    </message>
    <message>
        <source>More: </source>
        <translation>Diğer: </translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>SONUÇLAR</translation>
    </message>
    <message>
        <source>S</source>
        <comment>substitutions</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <comment>sets won</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>P</source>
        <comment>points</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Winner %1   %2:%3   Match start %4   end %5</source>
        <translation>Kazanan %1   %2:%3   Maç başlangıcı %4   bitiş %5</translation>
    </message>
    <message>
        <source>APPROVAL</source>
        <translation>ONAY</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. hakem</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. hakem</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Sayı görevlisi</translation>
    </message>
    <message>
        <source>Assistant scorer</source>
        <translation>Yardımcı sayı görevlisi</translation>
    </message>
    <message>
        <source>Line judges</source>
        <translation>Çizgi hakemleri</translation>
    </message>
    <message>
        <source>Captain A</source>
        <translation>Kaptan A</translation>
    </message>
    <message>
        <source>Captain B</source>
        <translation>Kaptan B</translation>
    </message>
    <message>
        <source>Coach A</source>
        <translation>Antrenör A</translation>
    </message>
    <message>
        <source>Coach B</source>
        <translation>Antrenör B</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>REMARKS</source>
        <translation>AÇIKLAMALAR</translation>
    </message>
    <message>
        <source>Captain %1 signed under protest</source>
        <translation>Kaptan %1 itirazla imzaladı</translation>
    </message>
    <message>
        <source>Approved and sealed, SHA-256 %1</source>
        <translation>Onaylandı ve mühürlendi, SHA-256 %1</translation>
    </message>
    <message>
        <source>Set %1: point %2:%3 of %4 taken back at %5:%6, %7</source>
        <translation>%1. set: %4 sayısı %2:%3, %5:%6 iken geri alındı, %7</translation>
    </message>
    <message>
        <source>Set %1: line-ups corrected at %2:%3: %4 / %5</source>
        <translation>%1. set: dizilişler %2:%3 iken düzeltildi: %4 / %5</translation>
    </message>
    <message>
        <source>Set %1: %2 of %3 at %4</source>
        <translation>%1. set: %3 takımı, %2, %4</translation>
    </message>
    <message>
        <source>… and %1 more: see the summary</source>
        <translation>… ve %1 tane daha: özete bakın</translation>
    </message>
</context>
<context>
    <name>ScoresheetForm</name>
    <message>
        <source>In</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Teknik ekip</translation>
    </message>
    <message>
        <source>LIBERO CONTROL SHEET</source>
        <translation>LİBERO KONTROL FORMU</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Giriş/Çıkış</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Ends changed at %1</source>
        <translation>Saha değişimi: %1</translation>
    </message>
    <message>
        <source>after the change</source>
        <translation>saha değişiminden sonra</translation>
    </message>
    <message>
        <source>SEAL</source>
        <translation>MÜHÜR</translation>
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
    <name>SetOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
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
    <name>ShareSetting</name>
    <message>
        <source>Tap the square</source>
        <translation>Kareye dokunun</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Rekorunu paylaş</translation>
    </message>
    <message>
        <source>
Download the app &apos;Rallymark&apos; on play store at 
</source>
        <translation>
&apos;Rallymark&apos; uygulamasını Play Store&apos;dan indirin: 
</translation>
    </message>
</context>
<context>
    <name>ShirtColours</name>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Açık mavi</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
</context>
<context>
    <name>Signatures</name>
    <message>
        <source>The match is closed: its approval is signed.</source>
        <translation>Maç kapandı: onayı imzalandı.</translation>
    </message>
    <message>
        <source>No one signs as %1.</source>
        <translation>Kimse %1 olarak imzalamaz.</translation>
    </message>
    <message>
        <source>There is no match to sign.</source>
        <translation>İmzalanacak maç yok.</translation>
    </message>
    <message>
        <source>This signature is given already.</source>
        <translation>Bu imza zaten atıldı.</translation>
    </message>
    <message>
        <source>This signature comes after the match.</source>
        <translation>Bu imza maçtan sonra atılır.</translation>
    </message>
    <message>
        <source>The scorer signs first, then the 2nd referee, then the 1st referee.</source>
        <translation>Önce sayı görevlisi, sonra 2. hakem, sonra 1. hakem imzalar.</translation>
    </message>
</context>
<context>
    <name>SigningPage</name>
    <message>
        <source>No one may sign now</source>
        <translation>Şu anda kimse imzalayamaz</translation>
    </message>
    <message>
        <source>Sign in the box first.</source>
        <translation>Önce kutuya imza atın.</translation>
    </message>
    <message>
        <source>Signed: %1.</source>
        <translation>İmzalandı: %1.</translation>
    </message>
</context>
<context>
    <name>SigningPanel</name>
    <message>
        <source>SIGNATURES</source>
        <translation>İMZALAR</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Buraya imzalayın</translation>
    </message>
    <message>
        <source>Under protest</source>
        <translation>İtirazlı</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>İmzala</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>SigningRoles</name>
    <message>
        <source>Captain of team A</source>
        <translation>A takımı kaptanı</translation>
    </message>
    <message>
        <source>Captain of team B</source>
        <translation>B takımı kaptanı</translation>
    </message>
    <message>
        <source>Coach of team A</source>
        <translation>A takımı antrenörü</translation>
    </message>
    <message>
        <source>Coach of team B</source>
        <translation>B takımı antrenörü</translation>
    </message>
    <message>
        <source>Captain of team A, after the match</source>
        <translation>A takımı kaptanı, maçtan sonra</translation>
    </message>
    <message>
        <source>Captain of team B, after the match</source>
        <translation>B takımı kaptanı, maçtan sonra</translation>
    </message>
    <message>
        <source>Scorer</source>
        <translation>Yazı hakemi</translation>
    </message>
    <message>
        <source>2nd referee</source>
        <translation>2. hakem</translation>
    </message>
    <message>
        <source>1st referee</source>
        <translation>1. hakem</translation>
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
    <name>TeamsPage</name>
    <message>
        <source>Export the team</source>
        <translation>Takımı dışa aktar</translation>
    </message>
    <message>
        <source>Import a team</source>
        <translation>Takım içe aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n player</source>
        <translation>
            <numerusform>%n oyuncu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n oyuncu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff member</source>
        <translation>
            <numerusform>%n teknik ekip üyesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n teknik ekip üyesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Shirt: %1</source>
        <translation>Forma: %1</translation>
    </message>
    <message>
        <source>Libero: %1</source>
        <translation>Libero: %1</translation>
    </message>
    <message>
        <source>Delete %1 and its roster?</source>
        <translation>%1 ve kadrosu silinsin mi?</translation>
    </message>
    <message>
        <source>%1 is drawn lighter on the screens, so that it reads</source>
        <translation>%1 okunabilsin diye ekranlarda daha açık gösterilir</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>No CSV file in the documents folder</source>
        <translation>Belgeler klasöründe CSV dosyası yok</translation>
    </message>
    <message>
        <source>Saved %1 with %2 players</source>
        <translation>%1 kaydedildi: %2 oyuncu</translation>
    </message>
    <message>
        <source>%1 not imported: %2</source>
        <translation>%1 içe aktarılmadı: %2</translation>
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
    <message>
        <source>Choose another file</source>
        <translation>Başka dosya seç</translation>
    </message>
</context>
<context>
    <name>TossChoices</name>
    <message>
        <source> SELECT THE CHOICE</source>
        <translation> SEÇİM YAPIYOR</translation>
    </message>
</context>
<context>
    <name>matchResume</name>
    <message>
        <source> v </source>
        <comment>the two teams of the match</comment>
        <translation> – </translation>
    </message>
    <message>
        <source> · sets %1–%2 · %3–%4 in set %5</source>
        <translation> · setler %1–%2 · %5. sette %3–%4</translation>
    </message>
</context>
<context>
    <name>rotationScript</name>
    <message>
        <source>Serves first</source>
        <translation>İlk servis</translation>
    </message>
    <message>
        <source>Serves second</source>
        <translation>İkinci servis</translation>
    </message>
</context>
</TS>
