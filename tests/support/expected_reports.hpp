#pragma once
// Reports a dialogue test and an end-to-end test both expect, byte for byte: the same answers
// given to the calculator on the scripted screen and to the real program in a terminal.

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

}  // namespace kelvaro::testing
