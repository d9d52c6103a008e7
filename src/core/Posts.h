// The posts (职位) of the tower-master hierarchy, by the code in `taZhuPuTongZhiWei`.
#pragma once

#include <array>
#include <string_view>

namespace yunjie {

namespace Post {
constexpr int none = 0, firstGuard = 6, master = 11;
}

inline constexpr std::array<std::string_view, Post::master + 1> postNames{
    "",         "白衣杂役", "蓝衣杂役", "紫衣杂役", "橙衣杂役", "红衣杂役",
    "白衣守卫", "蓝衣守卫", "紫衣守卫", "橙衣守卫", "红衣守卫", "迷惘塔主"};

}  // namespace yunjie
