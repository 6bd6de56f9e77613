#pragma once

// The two teams as the store numbers them: team 1 is A, on the left; team 2 is B, on the right.
enum class Team { A = 1, B = 2 };
