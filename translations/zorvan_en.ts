<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>zorvan::AnswerLogWriter</name>
    <message>
        <source>Ответы учеников не записаны в файл «%1»: %2. Результаты тестов в журналах это не затрагивает.</source>
        <translation>The pupils’ answers were not written to the file “%1”: %2. The test results in the journals are not affected.</translation>
    </message>
</context>
<context>
    <name>zorvan::ClassFolder</name>
    <message>
        <source>это не папка</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>Папка класса «%1» (%2) недоступна: %3.</source>
        <translation>The class folder “%1” (%2) cannot be used: %3.</translation>
    </message>
    <message>
        <source>параметр --folder</source>
        <translation>the --folder option</translation>
    </message>
    <message>
        <source>Папка класса (настройка ClassFolder) недоступна: в настройке не имя папки.</source>
        <translation>The class folder (the ClassFolder setting) cannot be used: the setting holds no folder name.</translation>
    </message>
    <message>
        <source>Папка класса «%1» (настройка ClassFolder) недоступна: в настройке нужен полный путь к папке, например /srv/school/class-2a.</source>
        <translation>The class folder “%1” (the ClassFolder setting) cannot be used: the setting needs the folder’s full path, for example /srv/school/class-2a.</translation>
    </message>
    <message>
        <source>настройка ClassFolder</source>
        <translation>the ClassFolder setting</translation>
    </message>
    <message>
        <source>Не удалось создать папку для списка класса и журналов «%1».</source>
        <translation>Could not create the folder for the class list and the journals, “%1”.</translation>
    </message>
</context>
<context>
    <name>zorvan::CommandLine</name>
    <message>
        <source>после --%1 нужно указать %2</source>
        <translation>--%1 must be followed by %2</translation>
    </message>
    <message>
        <source>параметр --%1 указан больше одного раза</source>
        <translation>the option --%1 is given more than once</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>у параметра --%1 не бывает значения</source>
        <translation>the option --%1 takes no value</translation>
    </message>
    <message>
        <source>Использование: zorvan [параметры]
Zorvan: устный счёт для младших школьников: таблица умножения, таблица деления,
сложение и вычитание, тренировка и тесты с журналом результатов.

Параметры:
  --folder ПАПКА   папка класса: список учащихся «Список.txt» и журналы
                   результатов; без него: настройка ClassFolder, затем папка
                   программы, если в неё можно писать или в ней уже есть
                   список или журнал, иначе папка данных пользователя
                   (~/.local/share/Zorvan)
  --practice       открыть только окно «Повторение»: ученик повторяет примеры,
                   в которых ошибался; закрыть окно — закрыть программу
  --scale ЧИСЛО    увеличить все окна, надписи и рисунки, например 1.5 или 2
                   (для интерактивной доски или проектора); без него:
                   настройка Scale, иначе 1
  -h, --help       показать эту справку и выйти
  -v, --version    показать версию программы и выйти
</source>
        <translation>Usage: zorvan [options]
Zorvan: mental arithmetic for junior school pupils: the multiplication table,
the division table, addition and subtraction, training and tests with a journal
of results.

Options:
  --folder FOLDER  the class folder: the class list “Список.txt” and the
                   journals of results; without it: the ClassFolder setting,
                   then the program’s folder if it can be written to or already
                   holds a list or a journal, else the user’s data folder
                   (~/.local/share/Zorvan)
  --practice       open only the Practice window: a pupil practises the
                   problems they got wrong; closing it closes the program
  --scale NUMBER   enlarge every window, text and picture, for example 1.5 or 2
                   (for an interactive whiteboard or a projector); without it:
                   the Scale setting, else 1
  -h, --help       show this help and exit
  -v, --version    show the program’s version and exit
</translation>
    </message>
    <message>
        <source>папку</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>лишний параметр «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>zorvan: %1.
Справка: zorvan --help
</source>
        <translation>zorvan: %1.
Help: zorvan --help
</translation>
    </message>
    <message>
        <source>zorvan: в масштабе %1 окна не помещаются на экране %2 × %3; взят наибольший масштаб, при котором помещаются: %4.
</source>
        <translation>zorvan: at scale %1 the windows do not fit the %2 × %3 screen; the largest scale at which they fit is taken instead: %4.
</translation>
    </message>
</context>
<context>
    <name>zorvan::ComputerFolder</name>
    <message>
        <source>настройка ComputerFolders «%1» не подходит: нужно auto, yes или no</source>
        <translation>the ComputerFolders setting “%1” will not do: it must be auto, yes or no</translation>
    </message>
</context>
<context>
    <name>zorvan::Drill</name>
    <message>
        <source>Результат тестирования не сохранён в журнале «%1»: %2.</source>
        <translation>The test result was not saved in the journal “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>zorvan::DrillWidgets</name>
    <message>
        <source>Выбор учащегося</source>
        <translation>Choose a pupil</translation>
    </message>
    <message>
        <source>З А П О М Н И !</source>
        <translation>L E A R N   I T !</translation>
    </message>
    <message>
        <source>Запомни!</source>
        <translation>Learn it!</translation>
    </message>
</context>
<context>
    <name>zorvan::Exercise</name>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>ВСЯ ТАБЛИЦА</source>
        <translation>WHOLE TABLE</translation>
    </message>
    <message>
        <source>Вся таблица</source>
        <translation>Whole table</translation>
    </message>
    <message>
        <source>ТЕСТИРОВАНИЕ</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Тестирование</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Сложение и вычитание</source>
        <translation>Addition and subtraction</translation>
    </message>
    <message>
        <source>Тест от 0 до 20</source>
        <translation>Test from 0 to 20</translation>
    </message>
    <message>
        <source>Тест от минус 20 до плюс 20</source>
        <translation>Test from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Тренировка от 0 до 10</source>
        <translation>Training from 0 to 10</translation>
    </message>
    <message>
        <source>Тренировка от 0 до 20</source>
        <translation>Training from 0 to 20</translation>
    </message>
    <message>
        <source>Тренировка от минус 10 до плюс 10</source>
        <translation>Training from minus 10 to plus 10</translation>
    </message>
    <message>
        <source>Тренировка от минус 20 до плюс 20</source>
        <translation>Training from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Тестирование от 0 до 20</source>
        <translation>Test from 0 to 20</translation>
    </message>
    <message>
        <source>Тестирование от минус 20 до плюс 20</source>
        <translation>Test from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Таблица умножения</source>
        <translation>Multiplication table</translation>
    </message>
    <message>
        <source>Тренировка: таблица умножения на %1</source>
        <translation>Training: the %1 times table</translation>
    </message>
    <message>
        <source>Таблица деления</source>
        <translation>Division table</translation>
    </message>
    <message>
        <source>Тренировка: деление на %1</source>
        <translation>Training: dividing by %1</translation>
    </message>
</context>
<context>
    <name>zorvan::ExerciseWindow</name>
    <message>
        <source>Пример</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Пример с ошибкой</source>
        <translation>Problem answered wrongly</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Выбор учащегося для теста</source>
        <translation>Choose the pupil taking the test</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать тест</source>
        <translation>Start the test</translation>
    </message>
    <message>
        <source>Итоги тестирования</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>ещё не решён</source>
        <translation>not answered yet</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Пример %1: %2</source>
        <translation>Problem %1: %2</translation>
    </message>
</context>
<context>
    <name>zorvan::Language</name>
    <message>
        <source>язык «%1» (настройка Language) не подходит: нужно ru или en</source>
        <translation>the language “%1” (the Language setting) will not do: it must be ru or en</translation>
    </message>
</context>
<context>
    <name>zorvan::MainWindow</name>
    <message>
        <source>  Программа для развития вычислительных          навыков младших школьников.<byte value="xd"/>
   ________________________________________<byte value="xd"/>
   Zorvan, версия %1<byte value="xd"/>
   Свободная программа.<byte value="xd"/>
   Об ошибках сообщайте, как сказано<byte value="xd"/>
   в файле README проекта.</source>
        <translation>  A program that helps junior school pupils     practise mental arithmetic.<byte value="xd"/>
   ________________________________________<byte value="xd"/>
   Zorvan, version %1<byte value="xd"/>
   Free software.<byte value="xd"/>
   Please report bugs as the project’s<byte value="xd"/>
   README file describes.</translation>
    </message>
    <message>
        <source>Таблица умножения</source>
        <translation>Multiplication table</translation>
    </message>
    <message>
        <source>Таблица деления</source>
        <translation>Division table</translation>
    </message>
    <message>
        <source>Сложение и вычитание</source>
        <translation>Addition and subtraction</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Мальчик пишет цифры карандашом</source>
        <translation>A boy writing numbers with a pencil</translation>
    </message>
    <message>
        <source>Учимся считать!</source>
        <translation>Let’s learn to count!</translation>
    </message>
</context>
<context>
    <name>zorvan::PracticeWindow</name>
    <message>
        <source>Повторение</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Таблица умножения</source>
        <translation>Multiplication table</translation>
    </message>
    <message>
        <source>Таблица деления</source>
        <translation>Division table</translation>
    </message>
    <message>
        <source>Сложение и вычитание</source>
        <translation>Addition and subtraction</translation>
    </message>
    <message>
        <source>Выбор учащегося для повторения</source>
        <translation>Choose the pupil who practises</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать повторение</source>
        <translation>Start practice</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Пример с ошибкой</source>
        <translation>Problem answered wrongly</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>В списке учащихся нет ни одного имени. Учитель может вписать имена в файл «%1», по одному в строке.</source>
        <translation>The class list has no names in it. A teacher can write the names into the file “%1”, one to a line.</translation>
    </message>
    <message>
        <source>Выбери своё имя в списке.</source>
        <translation>Choose your name from the list.</translation>
    </message>
    <message>
        <source>Выбери, что повторять: таблицу умножения, таблицу деления или сложение и вычитание.</source>
        <translation>Choose what to practise: the multiplication table, the division table, or addition and subtraction.</translation>
    </message>
    <message>
        <source>Не всё из прошлых ответов удалось прочитать:
%1</source>
        <translation>Some of the earlier answers could not be read:
%1</translation>
    </message>
    <message>
        <source>Здесь пока нет твоих ответов. Пройди тест, и программа подберёт примеры, которые стоит повторить.</source>
        <translation>There are no answers of yours here yet. Take a test, and the program will pick the problems worth practising.</translation>
    </message>
    <message>
        <source>Молодец! Повторять пока нечего: ошибок в этом упражнении у тебя нет. Пройди тест, чтобы проверить себя.</source>
        <translation>Well done! There is nothing to practise yet: you have made no mistakes in this exercise. Take a test to check yourself.</translation>
    </message>
    <message>
        <source>Повторение окончено!</source>
        <translation>Practice is over!</translation>
    </message>
    <message>
        <source>выучено</source>
        <translation>learnt</translation>
    </message>
    <message>
        <source>ещё повторим</source>
        <translation>we will practise it again</translation>
    </message>
</context>
<context>
    <name>zorvan::Results</name>
    <message>
        <source>Для тестируемого  %1 достигнуты следующие результаты.<byte value="xd"/>
Из %2 примеров ошибок - %3. Результативность - %4%.<byte value="xd"/>
Затрачено времени: %5 мин %6 сек. Оценка %7</source>
        <translation>Results of the test taken by  %1.<byte value="xd"/>
Errors in %2 problems - %3. Score - %4%.<byte value="xd"/>
Time taken: %5 min %6 sec. Grade %7</translation>
    </message>
</context>
<context>
    <name>zorvan::Scale</name>
    <message>
        <source>масштаб «%1» (%2) не подходит: нужно число от 1 до 4, например 1.5 или 2</source>
        <translation>the scale “%1” (%2) will not do: it must be a number from 1 to 4, such as 1.5 or 2</translation>
    </message>
    <message>
        <source>параметр --scale</source>
        <translation>the --scale option</translation>
    </message>
    <message>
        <source>настройка Scale</source>
        <translation>the Scale setting</translation>
    </message>
</context>
<context>
    <name>zorvan::Spoken</name>
    <message>
        <source>ноль</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>один</source>
        <translation>one</translation>
    </message>
    <message>
        <source>два</source>
        <translation>two</translation>
    </message>
    <message>
        <source>три</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четыре</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пять</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шесть</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семь</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восемь</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девять</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десять</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>одиннадцать</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>двенадцать</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>тринадцать</source>
        <translation>thirteen</translation>
    </message>
    <message>
        <source>четырнадцать</source>
        <translation>fourteen</translation>
    </message>
    <message>
        <source>пятнадцать</source>
        <translation>fifteen</translation>
    </message>
    <message>
        <source>шестнадцать</source>
        <translation>sixteen</translation>
    </message>
    <message>
        <source>семнадцать</source>
        <translation>seventeen</translation>
    </message>
    <message>
        <source>восемнадцать</source>
        <translation>eighteen</translation>
    </message>
    <message>
        <source>девятнадцать</source>
        <translation>nineteen</translation>
    </message>
    <message>
        <source>двадцать</source>
        <translation>twenty</translation>
    </message>
    <message>
        <source>тридцать</source>
        <translation>thirty</translation>
    </message>
    <message>
        <source>сорок</source>
        <translation>forty</translation>
    </message>
    <message>
        <source>пятьдесят</source>
        <translation>fifty</translation>
    </message>
    <message>
        <source>шестьдесят</source>
        <translation>sixty</translation>
    </message>
    <message>
        <source>семьдесят</source>
        <translation>seventy</translation>
    </message>
    <message>
        <source>восемьдесят</source>
        <translation>eighty</translation>
    </message>
    <message>
        <source>девяносто</source>
        <translation>ninety</translation>
    </message>
    <message>
        <source>умножить на</source>
        <translation>times</translation>
    </message>
    <message>
        <source>разделить на</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>минус</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>минус %1</source>
        <comment>a negative number</comment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>сто</source>
        <translation>one hundred</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tens and units: twenty one</comment>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>zorvan::files::FileKind</name>
    <message>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>журнала</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>список учащихся</source>
        <translation>class list</translation>
    </message>
    <message>
        <source>списка класса</source>
        <translation>class list</translation>
    </message>
</context>
<context>
    <name>zorvan::files::Messages</name>
    <message>
        <source>в строке не %1 полей, разделённых «;»</source>
        <translation>the line does not have %1 fields separated by “;”</translation>
    </message>
    <message>
        <source>в поле «%1» не дата вида дд.мм.гггг</source>
        <translation>the field “%1” is not a date of the form dd.mm.yyyy</translation>
    </message>
    <message>
        <source>в поле «%1» не время вида чч:мм:сс</source>
        <translation>the field “%1” is not a time of the form hh:mm:ss</translation>
    </message>
    <message>
        <source>в поле «%1» не целое число</source>
        <translation>the field “%1” is not a whole number</translation>
    </message>
    <message>
        <source>в поле «%1» не 1 и не 0</source>
        <translation>the field “%1” is neither 1 nor 0</translation>
    </message>
    <message>
        <source>в поле «%1» неизвестное упражнение</source>
        <translation>the field “%1” names an unknown exercise</translation>
    </message>
    <message>
        <source>в поле «%1» неизвестный режим</source>
        <translation>the field “%1” names an unknown mode</translation>
    </message>
    <message>
        <source>кавычки не на своих местах</source>
        <translation>quotation marks out of place</translation>
    </message>
    <message>
        <source>кавычка открыта и не закрыта</source>
        <translation>a quotation mark is opened and never closed</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт, каких в файле ответов не бывает</source>
        <translation>a line longer than %1 bytes, which the answer file never holds</translation>
    </message>
    <message>
        <source>нулевые байты вместо текста: файл повреждён</source>
        <translation>zero bytes instead of text: the file is damaged</translation>
    </message>
    <message>
        <source>первая строка — не тот заголовок, что пишет программа, и не ответ</source>
        <translation>the first line is neither the header the program writes nor an answer</translation>
    </message>
    <message>
        <source>Не удалось открыть файл ответов «%1»: %2.</source>
        <translation>Could not open the answer file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл ответов «%1»: %2.</source>
        <translation>Could not read the answer file “%1”: %2.</translation>
    </message>
    <message>
        <source>нет прав на доступ к файлу или к папке</source>
        <translation>no permission to use the file or the folder</translation>
    </message>
    <message>
        <source>папка открыта только для чтения</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>на диске нет свободного места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл достиг предельного размера</source>
        <translation>the file has reached its size limit</translation>
    </message>
    <message>
        <source>под этим именем находится папка, а не файл</source>
        <translation>there is a folder, not a file, under this name</translation>
    </message>
    <message>
        <source>папка программы не найдена</source>
        <translation>the program’s folder was not found</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ссылки на файл замкнуты в кольцо и никуда не ведут</source>
        <translation>the links to the file form a loop and lead nowhere</translation>
    </message>
    <message>
        <source>слишком длинный путь к файлу</source>
        <translation>the path to the file is too long</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на диске</source>
        <translation>a disk read or write error</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода (код %1)</source>
        <translation>an input/output error (code %1)</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл «%1»</source>
        <translation>it is a link to “%1”, which does not exist</translation>
    </message>
    <message>
        <source>это ссылка на «%1», которую сделал другой пользователь; по чужим ссылкам программа файлы не открывает</source>
        <translation>it is a link to “%1” made by another user; the program does not open files through other users’ links</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»: %2</source>
        <translation>could not create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>под этим именем находится файл, а не папка</source>
        <translation>there is a file, not a folder, under this name</translation>
    </message>
    <message>
        <source>другая копия программы (возможно, на другом компьютере) слишком долго не освобождает журнал</source>
        <translation>another copy of the program (perhaps on another computer) has held the journal too long</translation>
    </message>
    <message>
        <source>текст, не похожий на записи журнала</source>
        <translation>text that does not look like journal records</translation>
    </message>
    <message>
        <source>части записи без её первой строки (с датой и именем)</source>
        <translation>parts of a record without its first line (the one with the date and the name)</translation>
    </message>
    <message>
        <source>в первой строке записи невозможные числа: больше %1 ошибок или процент не соответствует числу ошибок</source>
        <translation>impossible figures in the first line of a record: more than %1 errors, or a percentage that does not match the errors</translation>
    </message>
    <message>
        <source>в записи с ошибками нет строки с примерами, в которых они допущены</source>
        <translation>a record with errors lacks the line listing the problems they were made in</translation>
    </message>
    <message>
        <source>в строке с ошибками не столько примеров, сколько ошибок в записи</source>
        <translation>the line of errors lists a different number of problems than the record has errors</translation>
    </message>
    <message>
        <source>в записи нет строки «%1…»</source>
        <translation>the record has no line “%1…”</translation>
    </message>
    <message>
        <source>в строке «%1…» невозможное время или оценка не соответствует числу ошибок</source>
        <translation>the line “%1…” has an impossible time, or a grade that does not match the errors</translation>
    </message>
    <message>
        <source>запись не завершается чертой из дефисов</source>
        <translation>the record does not end in a line of hyphens</translation>
    </message>
    <message>
        <source>запись оборвана: файл кончается посреди неё</source>
        <translation>the record is cut short: the file ends in the middle of it</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт, каких в журнале не бывает</source>
        <translation>a line longer than %1 bytes, which a journal never holds</translation>
    </message>
    <message>
        <source>файл слишком велик для %1 (больше %2 МБ)</source>
        <translation>the file is too large for a %1 (over %2 MB)</translation>
    </message>
    <message>
        <source>Не удалось открыть %1 «%2»: %3.</source>
        <translation>Could not open the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>Не удалось создать %1 «%2»: %3.</source>
        <translation>Could not create the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>Не удалось прочитать %1 «%2»: %3.</source>
        <translation>Could not read the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>символические ссылки на файл замыкаются в кольцо</source>
        <translation>the symbolic links to the file form a loop</translation>
    </message>
    <message>
        <source>файл, на который указывает ссылка, не найден</source>
        <translation>the file the link points to does not exist</translation>
    </message>
</context>
<context>
    <name>zorvan::files::Plural</name>
    <message numerus="yes">
        <source>строк</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>участков</source>
        <translation>
            <numerusform>%n stretch</numerusform>
            <numerusform>%n stretches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>повреждённых участков</source>
        <translation>
            <numerusform>%n damaged stretch</numerusform>
            <numerusform>%n damaged stretches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorvan::files::PupilList</name>
    <message>
        <source>В списке учащихся «%1» строка %2 длиннее %3 знаков; в выборе учащегося она укорочена до первых %3 знаков.</source>
        <translation>In the class list “%1”, line %2 is longer than %3 characters; the pupil picker shows only its first %3 characters.</translation>
    </message>
    <message>
        <source>В списке учащихся «%1» %2 длиннее %3 знаков (первая из них — строка %4); в выборе учащегося они укорочены до первых %3 знаков.</source>
        <translation>In the class list “%1”, %2 are longer than %3 characters (the first of them is line %4); the pupil picker shows only their first %3 characters.</translation>
    </message>
    <message>
        <source>в файле больше 1 000 000 строк</source>
        <translation>the file has more than 1,000,000 lines</translation>
    </message>
</context>
</TS>
