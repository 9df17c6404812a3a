/*
 * Fixed Finnish wording for the season code: results of a season, overnight events, and the paid
 * peek and sabotage. Each is a view of a string literal, so it stays valid for the whole run and
 * including the header from several sources still gives one definition. Sums are plain characters
 * here, so editing one changes what the player reads and not what is paid or charged.
 */
#pragma once
// The season's messages and log lines, letter for letter.
#include <string_view>

namespace vorsti::season_texts {

inline constexpr std::string_view kFunnyTop = "Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!";
// The pieces join with nothing between them, so the blank ending the first one keeps
// "divisioonasta," and "Muista" apart.
inline constexpr std::string_view kTopFuelTop =
    "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, "
    "Muista katsoa TopTen sekä koodit";
inline constexpr std::string_view kRelegated =
    "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";
inline constexpr std::string_view kChampion =
    "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!";
inline constexpr std::string_view kPromoted = "Nousit Divisioonassasi!! Kannustusta 1000 mk";
// For last place in the lowest class, where there is no division left to drop to as in
// `kRelegated`.
inline constexpr std::string_view kLastInFive =
    "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!";
inline constexpr std::string_view kStayed = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
inline constexpr std::string_view kLogFunny = "FunnyCar Voitto";
inline constexpr std::string_view kLogTopFuel = "TopFuel Voitto";
inline constexpr std::string_view kLogChampion = "SM Divari voitto";
inline constexpr std::string_view kLoanCollected = "Koronkiskuri tuli noutaan velkansa takaisin.";
// Ends in a blank so that text can be appended directly.
inline constexpr std::string_view kLogDivision = "Divisioonassa ";
inline constexpr std::string_view kUnknownDivision =
    "Ongelma, yhtään divisioonaa ei tunnistettu! Ilmoita tästä pelin tekijälle.";
inline constexpr std::string_view kHifiStolen =
    "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!";
// An opening only: the sum earned goes after the closing " : ".
inline constexpr std::string_view kPartsSold =
    "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : ";
// The three peek pieces are labels for values set between them: 300 and 4 would give "hevosvoimat
// :300 - välityssuhde :4", and the blanks opening `kPeek3` set the second car apart.
inline constexpr std::string_view kPeek1 = "Lyhyen matkan auton : hevosvoimat :";
inline constexpr std::string_view kPeek2 = " - välityssuhde :";
inline constexpr std::string_view kPeek3 = "                Pitkänmatkan auton : ";
inline constexpr std::string_view kNoMoneyPeek = "Ei ole varaa..";
// The price is also on the `Sabo` button's caption, "Sabotoi 300", so the two must agree.
inline constexpr std::string_view kSabotageQuestion =
    "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja epäonnistumisesta on omat "
    "riskinsä.";
inline constexpr std::string_view kSabotageTitle = "Sabotoinnin ehdot";
inline constexpr std::string_view kNoMoneySabotage = "Ei sinulla ole varaa";
inline constexpr std::string_view kSeparator = " - ";

}  // namespace vorsti::season_texts
