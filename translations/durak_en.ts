<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AdviceWords</name>
    <message>
        <source>Подсказка: нажать %1.</source>
        <translation>Hint: press %1.</translation>
    </message>
    <message>
        <source>Подсказка: %1, ходить.</source>
        <translation>Hint: %1, lead.</translation>
    </message>
    <message>
        <source>Подсказка: %1, подкинуть.</source>
        <translation>Hint: %1, throw in.</translation>
    </message>
    <message>
        <source>Подсказка: %1, перевести.</source>
        <translation>Hint: %1, transfer.</translation>
    </message>
    <message>
        <source>Подсказка: %1, покрыть %2.</source>
        <translation>Hint: %1, cover %2.</translation>
    </message>
    <message>
        <source>Подсказка: %1, покрыть.</source>
        <translation>Hint: %1, cover.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Прерванную игру продолжить не удалось: её запись повреждена или не сходится. Файл отложен под именем %1, начата новая игра.</source>
        <translation>The interrupted game could not be continued: its record is damaged or does not add up. The file was set aside as %1, and a new game was started.</translation>
    </message>
    <message>
        <source>прерванную игру продолжает другая запущенная копия игры</source>
        <translation>another running copy of the game is continuing the interrupted game</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Тамрель 2000! Version %1   Сообщайте, пожалуйста, об ошибках автору программы по адресу %2 и прикладывайте к письму файл настроек durak.INI и файл истории durak.LOG.</source>
        <translation>Durak 2000! Version %1   Please report errors to the author of the program at %2 and attach the settings file durak.INI and the history file durak.LOG to your message.</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>БИТО</source>
        <translation>DONE</translation>
    </message>
    <message>
        <source>БЕРУ</source>
        <translation>TAKE</translation>
    </message>
    <message>
        <source>БЕРИ</source>
        <translation>TAKE IT</translation>
    </message>
</context>
<context>
    <name>CardAccusative</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardInstrumental</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёркой</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёркой</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёркой</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девяткой</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десяткой</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валетом</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дамой</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>королём</source>
        <translation>king</translation>
    </message>
    <message>
        <source>тузом</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardNominative</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardShort</name>
    <message>
        <source>В</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>после --seed нужно число</source>
        <translation>--seed needs a number after it</translation>
    </message>
    <message>
        <source>после --replay нужно имя файла истории</source>
        <translation>--replay needs the name of a history file after it</translation>
    </message>
    <message>
        <source>после --lang нужен язык: %1</source>
        <translation>--lang needs a language after it: %1</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--seed указан дважды</source>
        <translation>--seed given twice</translation>
    </message>
    <message>
        <source>--seed: нужно целое число от 0 до 4294967295, а не «%1»</source>
        <translation>--seed: needs a whole number from 0 to 4294967295, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--replay указан дважды</source>
        <translation>--replay given twice</translation>
    </message>
    <message>
        <source>--lang указан дважды</source>
        <translation>--lang given twice</translation>
    </message>
    <message>
        <source>--lang: неизвестный язык «%1»; известны: %2</source>
        <translation>--lang: unknown language &apos;%1&apos;; known languages: %2</translation>
    </message>
    <message>
        <source>Использование: %1 [параметры]
Карточная игра «дурак» (подкидной и переводной) против компьютера.

  --help          показать эту справку и выйти
  --version       показать версию программы и выйти
  --seed N        начать генератор случайных чисел с числа N (0..4294967295),
                  чтобы раздачи повторялись
  --replay FILE   показать игру, записанную в файле истории
  --lang LANG     язык интерфейса на этот запуск (%2),
                  не меняя выбора в опциях

Понимает и общие параметры программ на Qt: -style, -platform, -display, -reverse,
-session и другие.
</source>
        <translation>Usage: %1 [options]
The card game durak (throw-in and transfer) against the computer.

  --help          show this help and exit
  --version       show the program&apos;s version and exit
  --seed N        start the random number generator from N (0..4294967295),
                  so that the deals repeat
  --replay FILE   show the game recorded in a history file
  --lang LANG     the interface&apos;s language for this run (%2),
                  without changing the choice in the options

Also understands the common options of Qt programs: -style, -platform, -display, -reverse,
-session and others.
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Дурак</source>
        <translation>Durak</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл истории</source>
        <translation>“%1” is a folder, not a history file</translation>
    </message>
    <message>
        <source>не удалось прочитать файл истории «%1»: %2</source>
        <translation>could not read the history file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1
%2</source>
        <translation>Could not write the file %1
%2</translation>
    </message>
    <message>
        <source>файл занят другой копией игры</source>
        <translation>the file is in use by another copy of the game</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Начать новую игру?</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>Вы ходите первым.</source>
        <translation>You lead first.</translation>
    </message>
    <message>
        <source>Компьютер ходит первым.</source>
        <translation>The computer leads first.</translation>
    </message>
    <message>
        <source>Р о з ы г р ы ш .</source>
        <translation>D r a w .</translation>
    </message>
    <message>
        <source>Компьютер выиграл.</source>
        <translation>The computer won.</translation>
    </message>
    <message>
        <source>В Ы   п о б е д и л и !</source>
        <translation>Y O U   w o n !</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Не удалось загрузить рисунок %1</source>
        <translation>Could not load the picture %1</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>запись пуста</source>
        <translation>the record is empty</translation>
    </message>
    <message>
        <source>непонятный %1</source>
        <translation>unexpected %1</translation>
    </message>
    <message>
        <source>знак «%1»</source>
        <translation>character “%1”</translation>
    </message>
    <message>
        <source>знак с кодом 0x%1</source>
        <translation>character with code 0x%1</translation>
    </message>
    <message>
        <source>запись обрывается</source>
        <translation>the record breaks off</translation>
    </message>
    <message>
        <source>%1 вместо «%2»</source>
        <translation>%1 instead of “%2”</translation>
    </message>
    <message>
        <source>%1 не обозначает карту</source>
        <translation>%1 does not stand for a card</translation>
    </message>
    <message>
        <source>%1 не обозначает число карт</source>
        <translation>%1 does not stand for a number of cards</translation>
    </message>
    <message>
        <source>в руке %1 карт, а перечислено больше</source>
        <translation>the hand has %1 cards, but more are listed</translation>
    </message>
    <message>
        <source>в руке %1 карт, а перечислено %2</source>
        <translation>the hand has %1 cards, but %2 are listed</translation>
    </message>
    <message>
        <source>карта %1 встречается дважды</source>
        <translation>card %1 appears twice</translation>
    </message>
    <message>
        <source>в руках и в колоде %1 карт, а не 36</source>
        <translation>the hands and the stock hold %1 cards, not 36</translation>
    </message>
    <message>
        <source>Сдача: козырь %1, в колоде %2</source>
        <translation>Deal: trump %1, %2 in the stock</translation>
    </message>
    <message>
        <source>запись продолжается после конца игры</source>
        <translation>the record goes on after the end of the game</translation>
    </message>
    <message>
        <source>новая раздача, хотя вы не сделали хода</source>
        <translation>a new deal although you have not moved</translation>
    </message>
    <message>
        <source>в руке пропала карта %1</source>
        <translation>card %1 is missing from the hand</translation>
    </message>
    <message>
        <source>карта %1 уже была в игре</source>
        <translation>card %1 has already been in play</translation>
    </message>
    <message>
        <source>карта в руке повторяется</source>
        <translation>a card repeats in the hand</translation>
    </message>
    <message>
        <source>из колоды взято %1, а в ней было %2 и осталось %3</source>
        <translation>%1 drawn from the stock, but it held %2 and %3 are left</translation>
    </message>
    <message>
        <source>Из колоды брать нечего</source>
        <translation>Nothing to draw from the stock</translation>
    </message>
    <message>
        <source>Из колоды: вам %1, компьютеру %2; в колоде %3</source>
        <translation>From the stock: you %1, the computer %2; %3 in the stock</translation>
    </message>
    <message>
        <source>Компьютер не ходит. %1</source>
        <translation>The computer does not lead. %1</translation>
    </message>
    <message>
        <source>бито, хотя %1 не покрыта</source>
        <translation>discarded although %1 is not covered</translation>
    </message>
    <message>
        <source>карта %1 со стола ушла к тому, кто ходил</source>
        <translation>card %1 went from the table to the attacker</translation>
    </message>
    <message>
        <source>отбивавшийся взял со стола не все карты: нет %1</source>
        <translation>the defender did not take all the cards from the table: %1 is missing</translation>
    </message>
    <message>
        <source>Вы берёте</source>
        <translation>You take</translation>
    </message>
    <message>
        <source>Компьютер берёт</source>
        <translation>The computer takes</translation>
    </message>
    <message>
        <source>Бито</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>у вас нет карты %1</source>
        <translation>you do not have the card %1</translation>
    </message>
    <message>
        <source>у компьютера нет карты %1</source>
        <translation>the computer does not have the card %1</translation>
    </message>
    <message>
        <source>ходить должен компьютер</source>
        <translation>the computer must lead</translation>
    </message>
    <message>
        <source>ходить должны вы</source>
        <translation>you must lead</translation>
    </message>
    <message>
        <source>Вы ходите %1</source>
        <translation>You lead %1</translation>
    </message>
    <message>
        <source>Компьютер ходит %1</source>
        <translation>The computer leads %1</translation>
    </message>
    <message>
        <source>на столе уже шесть карт атаки</source>
        <translation>six attack cards are already on the table</translation>
    </message>
    <message>
        <source>%1 нельзя подкинуть: такого достоинства нет на столе</source>
        <translation>%1 cannot be thrown in: no card of this rank is on the table</translation>
    </message>
    <message>
        <source>Вы подкидываете %1</source>
        <translation>You throw in %1</translation>
    </message>
    <message>
        <source>Компьютер подкидывает %1</source>
        <translation>The computer throws in %1</translation>
    </message>
    <message>
        <source>%1 не кроет ни одной открытой карты</source>
        <translation>%1 covers no open card</translation>
    </message>
    <message>
        <source>Вы кроете %1</source>
        <translation>You cover with %1</translation>
    </message>
    <message>
        <source>Компьютер кроет %1</source>
        <translation>The computer covers with %1</translation>
    </message>
    <message>
        <source>Вы переводите %1</source>
        <translation>You transfer %1</translation>
    </message>
    <message>
        <source>Компьютер переводит %1</source>
        <translation>The computer transfers %1</translation>
    </message>
    <message>
        <source>Конец игры: ничья</source>
        <translation>End of the game: a draw</translation>
    </message>
    <message>
        <source>Конец игры: вы победили</source>
        <translation>End of the game: you won</translation>
    </message>
    <message>
        <source>Конец игры: компьютер выиграл</source>
        <translation>End of the game: the computer won</translation>
    </message>
    <message>
        <source>Запись повреждена в знаке %1: %2</source>
        <translation>The record is damaged at character %1: %2</translation>
    </message>
</context>
<context>
    <name>Suits</name>
    <message>
        <source>пики</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Тамрель 2000!</source>
        <translation>Durak 2000!</translation>
    </message>
    <message>
        <source>Эта версия устарела! Нажмите сюда, чтобы получить свежую версию ТАМРЕЛЬ из Интернета.</source>
        <translation>This version is outdated! Click here to get a fresh version of DURAK 2000 from the Internet.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TMyCloseGame</name>
    <message>
        <source>Завершение игры</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>&amp;Сортировать карты </source>
        <translation>&amp;Sort cards </translation>
    </message>
    <message>
        <source> Вид сортировки </source>
        <translation> Sort by </translation>
    </message>
    <message>
        <source>По &amp;масти</source>
        <translation>S&amp;uit</translation>
    </message>
    <message>
        <source>По &amp;достоинству</source>
        <translation>&amp;Rank</translation>
    </message>
    <message>
        <source> Козыря располагать </source>
        <translation> Put trumps </translation>
    </message>
    <message>
        <source>&amp;Справа</source>
        <translation>On the ri&amp;ght</translation>
    </message>
    <message>
        <source>С&amp;лева</source>
        <translation>On the &amp;left</translation>
    </message>
    <message>
        <source>Продолжать прерванную &amp;игру</source>
        <translation>Con&amp;tinue an interrupted game</translation>
    </message>
    <message>
        <source>Игра, прерванная выходом из программы, продолжится при следующем запуске</source>
        <translation>A game interrupted by leaving the program goes on at the next start</translation>
    </message>
    <message>
        <source>&amp;Анимировать карты</source>
        <translation>&amp;Animate cards</translation>
    </message>
    <message>
        <source>&amp;Подсказывать ход</source>
        <translation>Show move &amp;hints</translation>
    </message>
    <message>
        <source>&amp;Статистика</source>
        <translation>Stat&amp;istics</translation>
    </message>
    <message>
        <source>&amp;Быстрый старт</source>
        <translation>&amp;Quick start</translation>
    </message>
    <message>
        <source>&amp;Звук при движении карт</source>
        <translation>Sou&amp;nd when cards move</translation>
    </message>
    <message>
        <source>Сброс &amp;результата</source>
        <translation>Reset the score to &amp;zero</translation>
    </message>
    <message>
        <source>Установить счет игры 0:0</source>
        <translation>Set the score to 0:0</translation>
    </message>
    <message>
        <source>Дополнительные</source>
        <translation>More</translation>
    </message>
    <message>
        <source> Анимация </source>
        <translation> Animation </translation>
    </message>
    <message>
        <source>Время анимации (в мсек)</source>
        <translation>Animation time (ms)</translation>
    </message>
    <message>
        <source>Время анимации</source>
        <translation>Animation time</translation>
    </message>
    <message>
        <source>Количество фаз</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Мигание указателя</source>
        <translation>Blinking hints</translation>
    </message>
    <message>
        <source>Время задержки</source>
        <translation>Blink delay</translation>
    </message>
    <message>
        <source>Имя пользователя:</source>
        <translation>Player name:</translation>
    </message>
    <message>
        <source>&amp;Уровень компьютера:</source>
        <translation>Computer le&amp;vel:</translation>
    </message>
    <message>
        <source>Как играет компьютер; новый уровень действует со следующей раздачи</source>
        <translation>How the computer plays; a new level applies from the next deal</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>&amp;Честная раздача</source>
        <translation>&amp;Fair deal</translation>
    </message>
    <message>
        <source>Простая тасовка без пересдачи и без подмены карт, одинаково для обеих сторон</source>
        <translation>A plain shuffle with no redeal and no swapped cards, the same for both sides</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Язык / Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Новый язык появится при следующем запуске программы.</source>
        <translation>A new language takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>Сообщать, что версия устарела</source>
        <translation>Tell me when this version is outdated</translation>
    </message>
    <message>
        <source>Окно «О программе» при запуске, когда вышла новая версия</source>
        <translation>The About box at start when a new version is out</translation>
    </message>
    <message>
        <source>Показывать бегущую строку</source>
        <translation>Show the scrolling banner</translation>
    </message>
    <message>
        <source>Строка с адресом для сообщений об ошибках время от времени проходит над картами</source>
        <translation>A line with the address for error reports scrolls over the cards now and then</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Принять данную конфигурацию</source>
        <translation>Accept these settings</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Закрыть окно, не сохраняя текущую конфигурацию</source>
        <translation>Close the window without keeping these settings</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>H&amp;elp</translation>
    </message>
    <message>
        <source>Справка по опциям</source>
        <translation>Help on the options</translation>
    </message>
</context>
<context>
    <name>TableNews</name>
    <message>
        <source>Вы покрыли %1 %2.</source>
        <translation>You covered %1 with %2.</translation>
    </message>
    <message>
        <source>Компьютер покрыл %1 %2.</source>
        <translation>The computer covered %1 with %2.</translation>
    </message>
    <message>
        <source>Вы перевели: %1.</source>
        <translation>You transferred: %1.</translation>
    </message>
    <message>
        <source>Компьютер переводит: %1.</source>
        <translation>The computer transfers: %1.</translation>
    </message>
    <message>
        <source>Вы пошли: %1.</source>
        <translation>You led: %1.</translation>
    </message>
    <message>
        <source>Компьютер ходит: %1.</source>
        <translation>The computer leads: %1.</translation>
    </message>
    <message>
        <source>Вы подкинули: %1.</source>
        <translation>You threw in: %1.</translation>
    </message>
    <message>
        <source>Компьютер подкидывает: %1.</source>
        <translation>The computer throws in: %1.</translation>
    </message>
    <message>
        <source>Вы взяли карты.</source>
        <translation>You took the cards.</translation>
    </message>
    <message>
        <source>Компьютер взял карты.</source>
        <translation>The computer took the cards.</translation>
    </message>
    <message>
        <source>Бито.</source>
        <translation>Discarded.</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>ru</source>
        <extracomment>The lettering of the table&apos;s pictures (the words on the action button, the corner letters of jack, queen, king and ace): one of those view/artwork draws, ru or en.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Кнопка %1.</source>
        <translation>Button %1.</translation>
    </message>
    <message>
        <source>%1 не покрыт</source>
        <translation>%1 not covered</translation>
    </message>
    <message>
        <source>%1 не покрыта</source>
        <translation>%1 not covered</translation>
    </message>
    <message>
        <source>%1 покрыт %2</source>
        <translation>%1 covered by %2</translation>
    </message>
    <message>
        <source>%1 покрыта %2</source>
        <translation>%1 covered by %2</translation>
    </message>
    <message>
        <source>Вы берёте.</source>
        <translation>You take.</translation>
    </message>
    <message>
        <source>Компьютер берёт. Подкидывайте.</source>
        <translation>The computer takes. Throw in.</translation>
    </message>
    <message>
        <source>Компьютер берёт.</source>
        <translation>The computer takes.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Ход компьютера.</source>
        <translation>The computer&apos;s move.</translation>
    </message>
    <message>
        <source>Отбивайтесь.</source>
        <translation>Defend.</translation>
    </message>
    <message>
        <source>Карты ещё не сданы.</source>
        <translation>The cards are not dealt yet.</translation>
    </message>
    <message>
        <source>Козырь: %1.</source>
        <translation>Trump: %1.</translation>
    </message>
    <message>
        <source>Козыри: %1. Колода кончилась.</source>
        <translation>Trumps: %1. The stock is empty.</translation>
    </message>
    <message>
        <source>Карты компьютера: %1.</source>
        <translation>The computer&apos;s cards: %1.</translation>
    </message>
    <message>
        <source>Стол пуст.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>На столе: %1.</source>
        <translation>On the table: %1.</translation>
    </message>
    <message>
        <source>У вас нет карт.</source>
        <translation>You have no cards.</translation>
    </message>
    <message>
        <source>Ваши карты: %1.</source>
        <translation>Your cards: %1.</translation>
    </message>
    <message>
        <source>Выбрана карта: %1.</source>
        <translation>Selected card: %1.</translation>
    </message>
    <message>
        <source>Вы положили: %1.</source>
        <translation>You laid: %1.</translation>
    </message>
    <message>
        <source>Компьютер положил: %1.</source>
        <translation>The computer laid: %1.</translation>
    </message>
    <message>
        <source>Кон окончен, карты добраны.</source>
        <translation>The bout is over, the hands are filled up.</translation>
    </message>
    <message>
        <source>Перевести.</source>
        <translation>Transfer.</translation>
    </message>
    <message>
        <source>Покрыть %1.</source>
        <translation>Cover %1.</translation>
    </message>
    <message>
        <source>%1 (выбрано)</source>
        <translation>%1 (selected)</translation>
    </message>
    <message>
        <source>Куда положить %1: %2.</source>
        <translation>Where to lay %1: %2.</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>покрыть %1</source>
        <translation>cover %1</translation>
    </message>
    <message>
        <source>Сейчас не ваш ход.</source>
        <translation>It is not your move now.</translation>
    </message>
    <message>
        <source>Вы берёте карты.</source>
        <translation>You are taking the cards.</translation>
    </message>
    <message>
        <source>Больше подкидывать нельзя.</source>
        <translation>No more cards may be thrown in.</translation>
    </message>
    <message>
        <source>Такого достоинства нет на столе.</source>
        <translation>No card of this rank is on the table.</translation>
    </message>
    <message>
        <source>Этой картой не покрыть.</source>
        <translation>This card cannot cover.</translation>
    </message>
    <message>
        <source>%1, можно положить</source>
        <translation>%1, can be played</translation>
    </message>
    <message>
        <source>%1, нельзя положить</source>
        <translation>%1, cannot be played</translation>
    </message>
    <message>
        <source>Счёт: вы выиграли %1, компьютер выиграл %2, всего игр %3.</source>
        <translation>Score: you won %1, the computer won %2, games played %3.</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>Компьютер выиграл.</source>
        <translation>The computer won.</translation>
    </message>
    <message>
        <source>Розыгрыш.</source>
        <translation>Draw.</translation>
    </message>
    <message numerus="yes">
        <source>%n карта|%n карты|%n карт</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В колоде %n карта.|В колоде %n карты.|В колоде %n карт.</source>
        <translation>
            <numerusform>%n card in the stock.</numerusform>
            <numerusform>%n cards in the stock.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>У компьютера %n карта.|У компьютера %n карты.|У компьютера %n карт.</source>
        <translation>
            <numerusform>The computer has %n card.</numerusform>
            <numerusform>The computer has %n cards.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Переводной дурак 2000</source>
        <translation>Transfer durak 2000</translation>
    </message>
    <message>
        <source>Подкидной дурак 2000</source>
        <translation>Throw-in durak 2000</translation>
    </message>
    <message numerus="yes">
        <source>%1.  / Счёт: %2:%3 из %n. /</source>
        <translation>
            <numerusform>%1 — score %2:%3 in %n game</numerusform>
            <numerusform>%1 — score %2:%3 in %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1.  / Счёт: %2:%3 из %n, выигрывает компьютер. /</source>
        <translation>
            <numerusform>%1 — score %2:%3 in %n game, the computer leads</numerusform>
            <numerusform>%1 — score %2:%3 in %n games, the computer leads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1.  / Счёт: %2:%3 из %n, выигрываете вы. /</source>
        <translation>
            <numerusform>%1 — score %2:%3 in %n game, you lead</numerusform>
            <numerusform>%1 — score %2:%3 in %n games, you lead</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1.  / Счёт: %2:%3 из %n, выигрывает %4. /</source>
        <translation>
            <numerusform>%1 — score %2:%3 in %n game, %4 leads</numerusform>
            <numerusform>%1 — score %2:%3 in %n games, %4 leads</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewedGames</name>
    <message>
        <source>обычный уровень</source>
        <translation>Normal level</translation>
    </message>
    <message>
        <source>сильный уровень</source>
        <translation>Strong level</translation>
    </message>
    <message>
        <source>лёгкий уровень</source>
        <translation>Easy level</translation>
    </message>
    <message>
        <source>ничья</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>вы победили</source>
        <translation>you won</translation>
    </message>
    <message>
        <source>компьютер выиграл</source>
        <translation>the computer won</translation>
    </message>
    <message>
        <source>переводной</source>
        <translation>Transfer durak</translation>
    </message>
    <message>
        <source>подкидной</source>
        <translation>Throw-in durak</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4</source>
        <extracomment>date, variant, level: result (2026-12-16, переводной, обычный уровень: вы победили)</extracomment>
        <translation>%1, %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>durak::HelpWindow</name>
    <message>
        <source>durak.hlp</source>
        <extracomment>The help text&apos;s file: this language&apos;s translation of durak.hlp, lying beside it (durak_en.hlp).</extracomment>
        <translation>durak_en.hlp</translation>
    </message>
    <message>
        <source>Дурак — помощь</source>
        <translation>Durak — help</translation>
    </message>
</context>
<context>
    <name>durak::ReplayViewer</name>
    <message>
        <source>Дурак — просмотр игры</source>
        <translation>Durak — game viewer</translation>
    </message>
    <message>
        <source>◀◀ В начало</source>
        <translation>◀◀ Start</translation>
    </message>
    <message>
        <source>К сдаче (Home)</source>
        <translation>To the deal (Home)</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>На ход назад (←)</source>
        <translation>One move back (←)</translation>
    </message>
    <message>
        <source>▶ Играть</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Играть дальше / остановить (пробел)</source>
        <translation>Play on / stop (Space)</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>На ход вперёд (→)</source>
        <translation>One move forward (→)</translation>
    </message>
    <message>
        <source>В конец ▶▶</source>
        <translation>End ▶▶</translation>
    </message>
    <message>
        <source>К концу записи (End)</source>
        <translation>To the end of the record (End)</translation>
    </message>
    <message>
        <source>(игра %1 из %2; PgUp, PgDn — другие)</source>
        <translation>(game %1 of %2; PgUp, PgDn — the others)</translation>
    </message>
    <message>
        <source>Игра показана до этого места.</source>
        <translation>The game is shown up to this point.</translation>
    </message>
    <message>
        <source>■ Стоп</source>
        <translation>■ Stop</translation>
    </message>
    <message>
        <source>Показать нечего</source>
        <translation>Nothing to show</translation>
    </message>
    <message>
        <source>игра не окончена · %1 из %2</source>
        <translation>game not finished · %1 of %2</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
</context>
<context>
    <name>durak::TAbout</name>
    <message>
        <source>© 2000 авторы «Дурак 2000»</source>
        <translation>© 2000 the authors of Durak 2000</translation>
    </message>
    <message>
        <source>Программа и рисунки: команда «Дурак 2000»</source>
        <translation>Program and pictures: the Durak 2000 team</translation>
    </message>
    <message>
        <source>При возникновении ошибок сообщите по адресу  %1</source>
        <translation>Please report errors to  %1</translation>
    </message>
</context>
<context>
    <name>durak::TForm1</name>
    <message>
        <source>Дурак</source>
        <translation>Durak</translation>
    </message>
    <message>
        <source>&amp;Новая</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Подкидной</source>
        <translation>&amp;Throw-in</translation>
    </message>
    <message>
        <source>П&amp;ереводной</source>
        <translation>T&amp;ransfer</translation>
    </message>
    <message>
        <source>&amp;Опции ...</source>
        <translation>&amp;Options ...</translation>
    </message>
    <message>
        <source>&amp;Статистика…</source>
        <translation>&amp;Statistics…</translation>
    </message>
    <message>
        <source>Просмотр последней &amp;игры</source>
        <translation>View the &amp;last game</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Во весь &amp;экран</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Как играть</source>
        <translation>&amp;How to play</translation>
    </message>
    <message>
        <source>&amp;Домашняя страница</source>
        <translation>Home &amp;page</translation>
    </message>
    <message>
        <source>&amp;О программе ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Начинает новую игру (F2)</source>
        <translation>Starts a new game (F2)</translation>
    </message>
    <message>
        <source>Вызывает окно изменения опций игры (F5)</source>
        <translation>Opens the game options (F5)</translation>
    </message>
    <message>
        <source>Выход из игры (F10)</source>
        <translation>Leaves the game (F10)</translation>
    </message>
    <message>
        <source>Вызывает помощь по игре в Тамрель (F1)</source>
        <translation>Opens the help on playing durak (F1)</translation>
    </message>
    <message>
        <source>Подсказ&amp;ка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Отменить &amp;ход</source>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>Верну&amp;ть ход</source>
        <translation>R&amp;edo move</translation>
    </message>
    <message>
        <source>&amp;Демонстрация</source>
        <translation>&amp;Demonstration</translation>
    </message>
    <message>
        <source>Подсказывает ход (H)</source>
        <translation>Suggests a move (H)</translation>
    </message>
    <message>
        <source>Законченных игр пока нет.</source>
        <translation>No game has been finished yet.</translation>
    </message>
</context>
<context>
    <name>durak::TOptions</name>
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
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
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
<context>
    <name>durak::TableWidget</name>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
</context>
</TS>
