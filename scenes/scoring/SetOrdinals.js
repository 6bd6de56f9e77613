// The names of the match's sets, first to fifth, as the summary lists them.
.pragma library

var names = ["1st", "2nd", "3rd", "4th", "5th"]

function ordinal(set) {
    return names[set - 1]
}
