#pragma once

/// Marks a manager's field, or a property with getter and setter, as part of the save. On the
/// fields of a record it has no effect: a stored record is always stored whole.
struct SaveAttribute { };
