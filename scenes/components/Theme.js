// Colours, sizes and the dialog card shared by every scene, on the 1080 x 1920 canvas. Each is
// named for what it is used for; the scenes place their own widgets.
.pragma library

var background = "#0b1426"
var surface = "#16233d"
var panel = "#101c33"
var text = "#ffffff"
var mutedText = "#c9d3e6"
var teamOne = "#ff8a3d"
var teamTwo = "#3db8ff"
var accent = "#ffd166"
var warning = "#8c1c13"

// The button that moves the scorer on (Ready, OK, Done), and each team's point button.
var primaryFill = "#24406e"
var teamOnePointFill = "#5a2a10"
var teamTwoPointFill = "#10405a"
// The gap between two neighbouring buttons.
var buttonGap = 24
// The outline of a button drawn by the scene alone, which can always be tapped.
var buttonOutline = "#ffffff"

// What a dialog panel lays over the page beneath: a set-up question, a notice of the scoring
// screen the page shows through, the share invitation, and the desktop's share sheet.
var questionShade = "#f2050a14"
var noticeShade = "#e6101c33"
var invitationShade = "#cc0b1426"
var shareSheetShade = "#cc05090f"

// The desktop preview's test ads: their paper and their ink.
var adBackground = "#eef1f6"
var adInk = "#1b2235"

// The card in the middle of a dialog panel: a set-up question's is taller, the share invitation's
// a little lower and taller again.
var dialogX = 90
var dialogY = 640
var dialogWidth = 900
var questionHeight = 640
var noticeHeight = 560
var invitationY = 660
var invitationHeight = 600

var fontFamily = "Roboto"
// Text: the body, fine print (no text is set smaller), and a page's title.
var bodySize = 48
var smallestSize = 36
var titleSize = 72
// The least the resume offer's line shrinks to, for the longest names.
var squeezedSize = 24
// A note under a page's choices, a set row, the serve marker.
var noteSize = 40
// A second line: a player, a substitution count, the officials' messages, a team in the history,
// the warning under the line-up question.
var detailSize = 44
// The team names over the scores, on the line-up panel and in the summary.
var teamNameSize = 52
// The current set, the sets won, a team to pick on the scoring screen, the summary's closing line
// and the makers' line on the splash.
var headingSize = 56
// A question that fills a page.
var questionSize = 60
// A panel's message, and the final result.
var messageSize = 64
// The match clock's digits.
var clockSize = 64
// A team to pick on the set-up's toss page.
var tossNameSize = 72
// A team name on the set-up's line-up page.
var lineupNameSize = 64
// A timeout's countdown.
var countdownSize = 96
// The app's name: on the share invitation, and on the splash.
var brandSize = 120
var splashNameSize = 150
// The scores: upright, and on the turned screen.
var scoreSize = 395
var landscapeScoreSize = 460

// Button captions: a small button's (Menu, Back, timeouts), a compact one's, a page's main
// button's (Ready, OK, Yes, No), the point buttons' and the ones that are a single sign.
var smallCaptionSize = 40
var compactCaptionSize = 44
var captionSize = 64
var pointCaptionSize = 72
var takeBackCaptionSize = 64
var tickCaptionSize = 72
var gearCaptionSize = 84
