#pragma once
// The Office 365 accounts of the user base: the table shared with the
// timetable base.

#include "model/TableCP_O365.h"
