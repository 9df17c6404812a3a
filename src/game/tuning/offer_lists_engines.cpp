// Engine offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// M1 to M10 all begin at position 1. Up to M5 each list adds one position to the one before; from
// M6 on they start leaving positions out, so a list cannot be replaced by a first and last number.
constexpr std::uint8_t kM1[] = {1, 2, 3, 4};
constexpr std::uint8_t kM2[] = {1, 2, 3, 4, 5};
constexpr std::uint8_t kM3[] = {1, 2, 3, 4, 5, 6};
constexpr std::uint8_t kM4[] = {1, 2, 3, 4, 5, 6, 7};
constexpr std::uint8_t kM5[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t kM6[] = {1, 2, 3, 4, 5, 6, 7, 8, 11};
// Not a subset of M8: this list has 9 and 14, which M8 lacks, while M8 has 12 and 13.
constexpr std::uint8_t kM7[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14};
constexpr std::uint8_t kM8[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13};
constexpr std::uint8_t kM9[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15};
// The one engine list that is not in ascending order: 16, 19 and 21 come after 22. Names are shown
// in this order, so sorting the numbers would change what the player sees. Positions 9, 10 and 14
// are left out.
constexpr std::uint8_t kM10[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 15, 17, 18, 20,
                                 22, 16, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
// M11 to M19 begin at position 2. A higher list number does not mean a longer list: M11 has 8
// entries, far fewer than M10 with 30.
constexpr std::uint8_t kM11[] = {2, 3, 4, 5, 6, 7, 8, 11};
constexpr std::uint8_t kM12[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
constexpr std::uint8_t kM13[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr std::uint8_t kM14[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15};
constexpr std::uint8_t kM15[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// Leaves out 9, 14, 16, 19 and 21, whereas M15 runs from 2 to 17 without a gap.
constexpr std::uint8_t kM16[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17, 18, 20, 22};
constexpr std::uint8_t kM17[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21};
constexpr std::uint8_t kM18[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::uint8_t kM19[] = {2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                 13, 15, 16, 17, 18, 19, 20, 21, 22};
// M20 to M22 begin at 3 and skip 4 and 6. M21 adds 12 and 13 to M20, and M22 adds 15 to M21.
constexpr std::uint8_t kM20[] = {3, 5, 7, 8, 9, 10, 11};
constexpr std::uint8_t kM21[] = {3, 5, 7, 8, 9, 10, 11, 12, 13};
constexpr std::uint8_t kM22[] = {3, 5, 7, 8, 9, 10, 11, 12, 13, 15};
// M23 to M27 begin at 4. M25 and M27 are unbroken runs, while the other three skip 9 and 14.
constexpr std::uint8_t kM23[] = {4, 5, 6, 7, 8, 10, 11, 12, 13, 15};
constexpr std::uint8_t kM24[] = {4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17};
constexpr std::uint8_t kM25[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::uint8_t kM26[] = {4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17, 18, 20, 22, 25, 26};
constexpr std::uint8_t kM27[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// M28 to M34 begin at 5. M28 and M34 leave out 6 but keep 9; the five between them do the reverse.
constexpr std::uint8_t kM28[] = {5, 7, 8, 9, 10, 11, 12, 13};
constexpr std::uint8_t kM29[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
constexpr std::uint8_t kM30[] = {5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17};
constexpr std::uint8_t kM31[] = {5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22};
constexpr std::uint8_t kM32[] = {5,  6,  7,  8,  10, 11, 12, 13, 15,
                                 16, 17, 18, 19, 20, 21, 22, 23, 24};
constexpr std::uint8_t kM33[] = {5,  6,  7,  8,  10, 11, 12, 13, 15, 16,
                                 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr std::uint8_t kM34[] = {5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
// M35 to M37 are unbroken runs from 8 that differ only in their end: 26, 28 and 29.
constexpr std::uint8_t kM35[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr std::uint8_t kM36[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr std::uint8_t kM37[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
// M38 to M40 begin at 12 and skip 14, ending at 27, 29 and 30.
constexpr std::uint8_t kM38[] = {12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr std::uint8_t kM39[] = {12, 13, 15, 16, 17, 18, 19, 20, 21,
                                 22, 23, 24, 25, 26, 27, 28, 29};
constexpr std::uint8_t kM40[] = {12, 13, 15, 16, 17, 18, 19, 20, 21,
                                 22, 23, 24, 25, 26, 27, 28, 29, 30};
// From M41 to M47 the lists are unbroken: three start at 14, then four at 15.
constexpr std::uint8_t kM41[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr std::uint8_t kM42[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr std::uint8_t kM43[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr std::uint8_t kM44[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr std::uint8_t kM45[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::uint8_t kM46[] = {15, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::uint8_t kM47[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                 25, 26, 27, 28, 29, 30, 31, 32, 33};
// M48 to M50 jump from 16 to 19, 21 and 23, leaving out 17, 18, 20 and 22. M51 covers 16 to 29 in
// full.
constexpr std::uint8_t kM48[] = {16, 19, 21, 23, 24, 25, 26, 27, 28, 29};
constexpr std::uint8_t kM49[] = {16, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::uint8_t kM50[] = {16, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::uint8_t kM51[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr std::uint8_t kM52[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
}  // namespace

std::span<const OfferList> EngineOfferLists() {
    // `FindOfferList` goes by row and not by the id text, so number 20 reads index 19. A row
    // inserted or removed in the middle would shift every later number and give vehicles the wrong
    // engines; new lists belong at the end. The table is static because callers keep a span into
    // it.
    static constexpr OfferList kTable[] = {
        {"M1", kM1},   {"M2", kM2},   {"M3", kM3},   {"M4", kM4},   {"M5", kM5},   {"M6", kM6},
        {"M7", kM7},   {"M8", kM8},   {"M9", kM9},   {"M10", kM10}, {"M11", kM11}, {"M12", kM12},
        {"M13", kM13}, {"M14", kM14}, {"M15", kM15}, {"M16", kM16}, {"M17", kM17}, {"M18", kM18},
        {"M19", kM19}, {"M20", kM20}, {"M21", kM21}, {"M22", kM22}, {"M23", kM23}, {"M24", kM24},
        {"M25", kM25}, {"M26", kM26}, {"M27", kM27}, {"M28", kM28}, {"M29", kM29}, {"M30", kM30},
        {"M31", kM31}, {"M32", kM32}, {"M33", kM33}, {"M34", kM34}, {"M35", kM35}, {"M36", kM36},
        {"M37", kM37}, {"M38", kM38}, {"M39", kM39}, {"M40", kM40}, {"M41", kM41}, {"M42", kM42},
        {"M43", kM43}, {"M44", kM44}, {"M45", kM45}, {"M46", kM46}, {"M47", kM47}, {"M48", kM48},
        {"M49", kM49}, {"M50", kM50}, {"M51", kM51}, {"M52", kM52},
    };
    return kTable;
}

}  // namespace vorsti
