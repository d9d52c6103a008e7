import QtQuick
import Yunjie

Notice {
    title: "你已身居席位"
    icon: "post"
    message: "守卫和塔主不能兼任杂役。让出席位后，才能担任杂役。"
}
