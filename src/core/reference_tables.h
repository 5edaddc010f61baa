#pragma once

// The data of the reference tables that the windows show as pictures.
namespace bearing::reference {} // namespace bearing::reference
