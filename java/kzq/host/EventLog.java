package kzq.host;

import java.util.Map;
import java.util.TreeMap;

/** How the analytics stand-ins record an event's parameters: in key order, whatever map they came in. */
public final class EventLog {
    private EventLog() {}

    /** "{key=value, ...}" in key order; "null" for null. */
    public static String params(Map<String, String> params) {
        return params == null ? "null" : new TreeMap<>(params).toString();
    }
}
