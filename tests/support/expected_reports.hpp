#pragma once
// Reports a dialogue test and an end-to-end test both expect, byte for byte: the same answers
// given to the calculator on the scripted screen and to the real program in a terminal.

#include <string>
#include <string_view>

namespace kelvaro::testing {

// The Solar Federation's Outrider Class Scout with tech 1 engines and its laser.
inline constexpr std::string_view kOutriderReport =
    "Cost of Ship is             = 52 MC.\r\n"
    "Amount of Tritanium Needed  = 46 \r\n"
    "Amount of Duranium Needed   = 21 \r\n"
    "Amount of Molybodium Needed = 5 \r\n"
    "Ship Name : Outrider Class Scout \r\n"
    "Tech Level : 1 \r\n"
    "Engines : 1  StarDrive 1\r\n"
    "Fuel Capacity : 260 \r\n"
    "Crew : 180 \r\n"
    "Ship mass : 75 \r\n"
    "Cargo space : 40 \r\n"
    "Beam Weapons : 1  Laser\r\n"
    "Torpedo tubes : 0  \r\n"
    "Fighter bays : 0 \r\n";

// The Solar Federation's Nova Class Super-Dreadnought, under the hull's name in the ship list,
// with tech 9 engines (Hyper Drive 8), tech 10 beams and torpedoes, and 20 torpedoes.
inline std::string nova_report(std::string_view hull_name) {
    return "Cost of Ship is             = 4050 MC.\r\n"
           "Amount of Tritanium Needed  = 375 \r\n"
           "Amount of Duranium Needed   = 422 \r\n"
           "Amount of Molybodium Needed = 1090 \r\n"
           "Ship Name : " + std::string(hull_name) + " \r\n"
           "Tech Level : 10 \r\n"
           "Engines : 4  Hyper Drive 8\r\n"
           "Fuel Capacity : 560 \r\n"
           "Crew : 1810 \r\n"
           "Ship mass : 650 \r\n"
           "Cargo space : 320 \r\n"
           "Beam Weapons : 10  Heavy Phaser\r\n"
           "Torpedo tubes : 10  Mark 8 Photon\r\n"
           "Fighter bays : 0 \r\n"
           " 20 torpedo(s) were built at a cost of  1080  MC.\r\n";
}

// Player 7's Onyx Class Frigate at starbase 133 of turn 61 (hull tech 6, engine 10, beam 5,
// torpedo 5), each tech menu taken as it opens, and 10 torpedoes. Bought: the hull 280 MC, 35 T,
// 25 D, 95 M; 2 TransWarp Drives 600, 6, 32, 70; 8 Disruptors 104, 8, 96, 8; no launcher (the
// base stores two Mark 4 Photon); 10 torpedoes 130, 10, 10, 10; hull tech 6 to 8 for 600 + 700
// MC. In all 2414 MC, 59 T, 163 D, 183 M, against the planet's 1639 MC, 996 supplies, 1065 kt T,
// 13 kt D and 1383 kt M.
inline constexpr std::string_view kOnyxAtBase133Report =
    "Cost of Ship is             = 1004 MC.\r\n"
    "Amount of Tritanium Needed  = 50 \r\n"
    "Amount of Duranium Needed   = 157 \r\n"
    "Amount of Molybodium Needed = 174 \r\n"
    "Ship Name : Onyx Class Frigate \r\n"
    "Tech Level : 8 \r\n"
    "Engines : 2  TransWarp Drive\r\n"
    "Fuel Capacity : 150 \r\n"
    "Crew : 320 \r\n"
    "Ship mass : 153 \r\n"
    "Cargo space : 10 \r\n"
    "Beam Weapons : 8  Disruptor\r\n"
    "Torpedo tubes : 1  Mark 4 Photon\r\n"
    "Fighter bays : 0 \r\n"
    " 10 torpedo(s) were built at a cost of  130  MC.\r\n"
    "At starbase 133 Virgo Pegasi (tech H6 E10 B5 T5):\r\n"
    "Tech to buy: hull 6 to 8 (1300 MC)\r\n"
    "From storage: no hull, no engines, no beams, 1 of 1 launcher, no torpedoes\r\n"
    "To pay here: 2414 MC, 59 kt Tritanium, 163 kt Duranium, 183 kt Molybdenum\r\n"
    "Against the ship's cost of 1004 MC:\r\n"
    "Tech: +1300 MC\r\n"
    "From storage: -1 launcher (-20 MC)\r\n"
    "Torpedoes: 10 at 13 MC\r\n"
    "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium, 13 kt Duranium, 1383 kt Molybdenum\r\n"
    "Short: 775 MC (or 775 supplies sold), 150 kt Duranium\r\n";

// Planet 1 of the standard map to planet 3 at warp 5, with gravitonic accelerators.
inline constexpr std::string_view kCetiAlphaToWolfReport =
    "Time to travel between Ceti Alpha one   ( 1337 , 2352 ) and \r\n"
    "Wolf 359         ( 1847 , 1882 ).\r\n"
    "Time Needed (in Theory)= 13.87083 \r\n"
    "Time Needed (Actually)= 14 \r\n"
    "Distance Travelled = 694 Light Years.\r\n"
    "\r\n"
    "At Warp 1 , The Time Needed is = 347 \r\n"
    "At Warp 2 , The Time Needed is = 87 \r\n"
    "At Warp 3 , The Time Needed is = 39 \r\n"
    "At Warp 4 , The Time Needed is = 22 \r\n"
    "At Warp 5 , The Time Needed is = 14 \r\n"
    "At Warp 6 , The Time Needed is = 10 \r\n"
    "At Warp 7 , The Time Needed is = 8 \r\n"
    "At Warp 8 , The Time Needed is = 6 \r\n"
    "At Warp 9 , The Time Needed is = 5 \r\n";

// Ship 5 of the sample turn, at warp 0 on 1449,2329, sent to 1500,2329.
inline constexpr std::string_view kShip5AtWarp0Report =
    "Time to travel between                  ( 1449 , 2329 ) and \r\n"
    "                 ( 1500 , 2329 ).\r\n"
    "Time Needed: never (at Warp 0 the ship does not move)\r\n"
    "Distance Travelled = 51 Light Years.\r\n"
    "\r\n"
    "At Warp 1 , The Time Needed is = 51 \r\n"
    "At Warp 2 , The Time Needed is = 13 \r\n"
    "At Warp 3 , The Time Needed is = 6 \r\n"
    "At Warp 4 , The Time Needed is = 4 \r\n"
    "At Warp 5 , The Time Needed is = 3 \r\n"
    "At Warp 6 , The Time Needed is = 2 \r\n"
    "At Warp 7 , The Time Needed is = 2 \r\n"
    "At Warp 8 , The Time Needed is = 1 \r\n"
    "At Warp 9 , The Time Needed is = 1 \r\n"
    "Ship 5 does not move (warp 0)\r\n";

}  // namespace kelvaro::testing
