#pragma once
// Spreadsheet serial numbers: whole days since the base date, the fraction the time of day.
// The 1900 base counts 1 January 1900 as day 1 and keeps the fictitious 29 February 1900
// (day 60) that the first spreadsheets had, so every later date is one day further on than
// a plain count; day 0 is "0 January 1900". The 1904 base counts 1 January 1904 as day 0.
#include <cstdint>

#include "core/database/datafile/data_file_reader.h"

namespace tabulon {

enum class DateBase { k1900, k1904 };

// False for a value that is no date: negative, not a number, or past the year 9999.
bool SerialToDate(double serial, DateBase base, DataDate& date);
bool SerialToTime(double serial, DataTime& time);

// The serial number of a calendar date; false for a date before the base or not a date.
bool DateToSerial(int year, int month, int day, DateBase base, double& serial);

} // namespace tabulon
