#pragma once

// The GS table has no outcome effects; the class is kept for the table's set of widgets.
class GSEffect {};
