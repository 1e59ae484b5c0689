#pragma once

// Makes a class a process-wide singleton: `class X : public SingleTon<X>` gives X a
// getInstance() that returns one instance, built on first use and destroyed at process exit.
// X keeps its own constructors; making them private (with SingleTon<X> as a friend) stops
// other code from building a second one.
template <typename T>
class SingleTon {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

protected:
    SingleTon() = default;
    ~SingleTon() = default;
};
