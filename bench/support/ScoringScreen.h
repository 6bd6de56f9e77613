#pragma once

#include <initializer_list>

// The driver's lines that open the scoring screen of a new three-set match, its clock running.
inline constexpr std::initializer_list<const char *> scoringScreenSetUp{"set-int Set 3",
                                                                        "set-int noOfPoints 25",
                                                                        "set-int CurrentSet 1",
                                                                        "set-str Team1Name EAGLES",
                                                                        "set-str Team2Name HAWKS",
                                                                        "set-int toss 1",
                                                                        "set-int choiceSelected 1",
                                                                        "set-int serve 1",
                                                                        "set-int Originalserve 1",
                                                                        "set-int rotation 0",
                                                                        "scene GamePlay"};
