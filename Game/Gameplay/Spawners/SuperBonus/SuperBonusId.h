#pragma once

/// The gift of each farm resident, known in the game as SuperBonus::Id: the Farmer's BootsWalkers,
/// the Pig's Acorn and the Goat's Milk. Apart from SuperBonus so that the farm residents' records
/// can name it while the bonus names their records.
enum class SuperBonusId {
    BootsWalkers = 0,
    Acorn = 1,
    Milk = 2,
};
