# The longest tests besides the soak's and the kill tests (whose folders give theirs), with about
# the seconds each takes under the sanitizers. A name that no longer matches a test sets nothing.
set(rallymark_longest_tests
    "OnDemandLoop.PlaysAMatchToTheSameKeysLabelsAndEventsAsVirtualFrames" 85
    "MatchFold.TheFoldOfTheJournalGivesTheKeysTheScreenWroteAtEveryStepAndAcrossRestarts" 80
    "PlayedKeys.WholeMatchesFromTheirSeedsWriteTheKeysTheFixtureHolds" 40
    "LiveRestartInBrowser" 35
    "ScoringTest.TheClockShowsHoursMinutesAndSecondsWithTwoDigits" 34
    "PdfNamesTest.HardNamesAndPlayersSurviveThePdfAndThePage" 29
    "ScoringTest.ATimeoutCountsDownFrom29AndLeavesItsButtonUsedUntilTheNextSet" 27
    "ExportNamesTest.HardNamesComeBackFromTheCsvAndTheJson" 18
    "BoardPageInBrowser" 11
    "SealedRecordNamesTest.HardNamesKeepTheirSeal" 11)
while(rallymark_longest_tests)
    list(POP_FRONT rallymark_longest_tests name seconds)
    set_tests_properties("${name}" PROPERTIES COST ${seconds})
endwhile()
