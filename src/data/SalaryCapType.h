#pragma once

enum class SalaryCapType { Weekly = 0, Constant = 1, None = 2 };
