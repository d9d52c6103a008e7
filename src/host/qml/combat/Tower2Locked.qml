import QtQuick
import Yunjie

Notice {
    title: "葬地尚未开启"
    message: "在罪域十二层击杀300万只黑吸血鬼，再到成就的第二页查看，才能进入葬地。"
}
