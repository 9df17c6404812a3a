/*
 * Supplies the Finnish wording that `spon.cpp` shows in message boxes and on the screen's own
 * fields. Texts that end in a colon or a space are openings: the caller appends a number, and it
 * also adds the line breaks between the parts of a question. Each constant is a view of a string
 * literal, so it stays valid for the whole run, and `inline` lets several sources include the
 * header without duplicate definitions.
 */
#pragma once
// The sponsors screen's messages, letter for letter.
#include <string_view>

namespace vorsti::spon_texts {

inline constexpr std::string_view kNoCar = "Osta ensin auto..";
// Goes into the `logo` field, where a sponsor's name otherwise stands, and only in divisions "1"
// to "5".
inline constexpr std::string_view kBreakHeading = "Peru sponsorisi";
inline constexpr std::string_view kHifiOffer =
    "Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, kuhan mainostat vielä meijän "
    "hi-fi laitteita, ok.";
inline constexpr std::string_view kAccepted =
    "Sinulla on uusi sponsoritarra konepellissä. Sponsorisi maksaa kyseisen summan joka kisan "
    "yhteydessä riippumatta voitosta.";
inline constexpr std::string_view kChooseFirst = "Valitse ensin Sponsori";
inline constexpr std::string_view kCannotAffordBreak =
    "Sinulle ei ole tarpeeksi rahaa rikkoaksesi entisen sponsorin sopimuksen.";
inline constexpr std::string_view kBreakTitle = "Sopimuksen rikkominen";
inline constexpr std::string_view kAlreadyContract = "Sinulla on jo sopimus.";
inline constexpr std::string_view kBreakCosts = "Nykyisen sopimuksen rikkominen maksaa sinulle : ";
inline constexpr std::string_view kBreakSure =
    "Oletko varma, että haluat purkaa edellisen sopimuksen?";
inline constexpr std::string_view kBroken =
    "Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:";
// The price of the missing litres follows, without the Neste discount.
inline constexpr std::string_view kTankFullPrefix = "Tankki täyteet ";
inline constexpr std::string_view kCannotAffordFull =
    "Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan painamalla "
    "tankkiin.";
inline constexpr std::string_view kNesteHalf = "Sponsorisi kustansi puolet bensanhinnasta.";
inline constexpr std::string_view kCannotAffordLitre = "Ei ole varaa tankata";
inline constexpr std::string_view kTankFull = "Ei mahdu enempää bensiiniä!";
inline constexpr std::string_view kCannotAffordContract = "Ei ole varaa sopimuksiin";
inline constexpr std::string_view kContractTitle = "Bensasopimus";
// The three contract sentences stand one to a line above the price, in this order.
inline constexpr std::string_view kContract1 =
    "Olet tekemässä bensasopimusta paikallisen bensa-aseman kanssa.";
inline constexpr std::string_view kContract2 =
    "Sopimuksen mukaan bensa-asema tankkaa autosi joka kisaan ilmaiseksi.";
inline constexpr std::string_view kContract3 =
    "Sopimus on voimassa siihen asti, että tipahdat divisioonasta.";
inline constexpr std::string_view kContractPrice = "Sopimuksen hyväksyminen maksaa sinulle : ";
// Followed by `Raha` less the price, which is not negative because the money was checked first.
inline constexpr std::string_view kContractLeft = "Sinulle jää rahaa käteen sopimuksen jälkeen : ";
inline constexpr std::string_view kContractAsk = "Hyväksytäänkö sopimus?";
inline constexpr std::string_view kCannotAffordNitrous = "Ei sinulla ole varaa kaasuihin";

}  // namespace vorsti::spon_texts
