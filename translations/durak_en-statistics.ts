<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>durak::TStatistics</name>
    <message>
        <source>Сыграно игр</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Поражений</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Ничьих</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Доля побед</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Текущая серия</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Самая длинная серия побед</source>
        <translation>Longest winning streak</translation>
    </message>
    <message>
        <source>Самая длинная серия поражений</source>
        <translation>Longest losing streak</translation>
    </message>
    <message>
        <source>Последняя игра</source>
        <translation>Last game</translation>
    </message>
    <message>
        <source>С подсказкой, отменой хода или демонстрацией</source>
        <translation>With a hint, an undo or the demonstration</translation>
    </message>
    <message>
        <source>Переводной</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Подкидной</source>
        <translation>Throw-in</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message numerus="yes">
        <source>%n победа|%n победы|%n побед</source>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n поражение|%n поражения|%n поражений</source>
        <translation>
            <numerusform>%n loss</numerusform>
            <numerusform>%n losses</numerusform>
        </translation>
    </message>
    <message>
        <source>Все уровни</source>
        <translation>All levels</translation>
    </message>
    <message>
        <source>Лёгкий</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The date of the last game, in QDate::toString&apos;s notation (MMM: Jan to Dec).</extracomment>
        <translation>MMM d, yyyy</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of games won, in per cent.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Уровень компьютера:</source>
        <translation>Computer &amp;level:</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>&amp;Сбросить…</source>
        <translation>&amp;Reset…</translation>
    </message>
    <message>
        <source>Обнулить всю статистику</source>
        <translation>Clear all the statistics</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Дурак</source>
        <translation>Durak</translation>
    </message>
    <message>
        <source>Сбросить всю статистику? Счёт в заголовке окна останется.</source>
        <translation>Reset all the statistics? The score in the window title stays as it is.</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
</TS>
