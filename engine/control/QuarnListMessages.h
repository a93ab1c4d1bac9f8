#pragma once
// The messages of a listing that fails, shared by the core and the process
// that both list the work, the expressions and the errors.

inline constexpr const char* kWrkListFailed = "音符ﾃﾞｰﾀを文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。";
inline constexpr const char* kExpListFailed = "表現ﾃﾞｰﾀを文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。";
inline constexpr const char* kErrListFailed = "ｴﾗｰ情報を文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。";
