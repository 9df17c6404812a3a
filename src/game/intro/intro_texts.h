/*
 * Supplies the picture paths and captions the intro steps through. On the first pass slide n shows
 * entry n - 1 of kSlides; on the second the pictures come from kSlides again, but the caption is
 * replaced by a random entry of kBrands. kLastSlide in anim.h is 34, one more than the 33 slides,
 * so a change in the number of slides needs a matching change there, while kBrands can change
 * length freely because the draw uses its size.
 */
#pragma once
// The slides of the intro and the brand names of its second pass.
#include <string_view>

namespace vorsti {

// Both views point at string literals, which last as long as the program, and NextSlide copies
// them into strings. The second pass begins at slide 2, which loses nothing: slide 1 has no
// picture, and its caption would be replaced anyway.
struct Slide {
    std::string_view picture;  // empty: the picture on show stays
    // Leading blanks belong to the caption and are copied with it.
    std::string_view caption;
};

// Slides 1 to 33: the picture (empty: the picture stays) and the caption.
inline constexpr Slide kSlides[] = {
    {"", "Täydellinen kokemus"},  // 1
    {"/anim/alku.jpg", "Lähtöviivalla"},  // 2
    {"/anim/alku2.jpg", "Reaktioaika 0,5 sek"},  // 3
    {"/anim/alku1.jpg", "Varttimaili 9 sek"},  // 4
    {"/anim/alku3.jpg", "    Osta autoja"},  // 5
    {"/anim/alku4.jpg", "Vaihda tekniikka"},  // 6
    {"/anim/alku5.jpg", "Työstä moottori"},  // 7
    {"/anim/alku6.jpg", "Säädätä alusta"},  // 8
    {"/anim/kuva1.jpg", "Voita kisoja"},  // 9
    {"/anim/kuva2.jpg", "Tunne ajonautinto"},  // 10
    {"/anim/kuva3.jpg", "Uutta tekniikkaa"},  // 11
    {"/anim/kuva4.jpg", "Voita osakilpailuja"},  // 12
    {"/anim/kuva5.jpg", "Kevennä koria"},  // 13
    {"/anim/kuva6.jpg", "Voita autoja"},  // 14
    {"/anim/kuva7.jpg", "Viritä loppuun"},  // 15
    {"/anim/kuva8.jpg", "Tunne voima"},  // 16
    {"/anim/kuva9.jpg", "Voita tekniikkaa"},  // 17
    {"/anim/kuva10.jpg", "Voita työstöjä"},  // 18
    {"/anim/kuva11.jpg", "Koe uudet autot"},  // 19
    {"/anim/kuva12.jpg", "Tunne kiihtyvyys"},  // 20
    {"/anim/kuva13.jpg", "Voita Cupkisat"},  // 21
    {"/anim/kuva14.jpg", "Koe Jenkkiautot"},  // 22
    {"/anim/kuva15.jpg", "Näe uudet osat"},  // 23
    {"/anim/kuva16.jpg", "Tunne lisälaitteet"},  // 24
    {"/anim/kuva17.jpg", "Parhaat menestyvät"},  // 25
    {"/anim/kuva18.jpg", "Satoja työtunteja"},  // 26
    {"/anim/kuva19.jpg", "Kierrä maailmaa"},  // 27
    {"/anim/kuva20.jpg", "Armotonta kilpailua"},  // 28
    {"/anim/kuva21.jpg", "Tule Suomenmestariksi"},  // 29
    {"/anim/kuva23.jpg", "Voita Funnycarit"},  // 30
    {"/anim/kuva25.jpg", "Tunne moottorin voima"},  // 31
    {"/anim/kuva22.jpg", "Voita TopFuelit"},  // 32
    {"/anim/kuva24.jpg", "Ole voittamaton"},  // 33
};

// The captions of the second pass, drawn at random.
inline constexpr std::string_view kBrands[] = {
    "    BMW",
    "    Opel",
    "  Mercedes Benz",
    "   Nissan",
    "   Peugeot",
    "   Chevrolet",
    "    Lada",
    "   Ferrari",
    "    Audi",
    "   VolksWagen",
    "   Lamborghini",
    "   MacLaren",
    "   Talbot",
    "   Mitsubishi",
    "   Toyota",
    "   Volvo",
    "   Renault",
    "    Ford",
    "    Seat",
    "   Mazda",
    "   Dodge",
    "   Porche",
    "   Honda",
    "   Koni",
    "  Motorsport",
    "  General Motors",
    "   Nismo",
    "    RUF",
    "   Garret",
    "   Dellorto",
    "   Simons",
    "   Funnycars",
    "   TopFuels",
    "   Burnout",
    "  Varttimaili",
    "   Cupkisat",
    "   Tuning",
    "   Historic",
    "    NOS",
    "   Sports",
    "   Racing",
    "    GTI",
    "   Getrac",
};

}  // namespace vorsti
